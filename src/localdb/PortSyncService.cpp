/*
 * Asks the service for the ports deleted or changed since the last sync and writes them to the
 * local database. Both syncs share one path: start() sends the request, writeNext() runs one
 * statement after another through its own callbacks, and storeTime() saves the new time and
 * reloads the port list if no statement failed. A Kind holds what differs between the syncs; a
 * Run, shared by the callbacks, holds the progress of one reply.
 */
#include "localdb/PortSyncService.h"

#include "dto/business/CatalogueRecords.h"
#include "localdb/PortDbService.h"
#include "localdb/SQLService.h"
#include "service/BusinessServices.h"
#include "session/GClient.h"

namespace brellix {
namespace {

/// A statement for the next items of a reply, and how many of them it covers.
struct Step
{
    QString sql;
    QVariantHash parameters;
    // At least 1, or writeNext() would repeat the same step for ever.
    qsizetype itemCount = 0;
};

Step deleteStep(const QVariantList &items, qsizetype first)
{
    return {.sql = "delete from portinfo where PortID = :id",
            .parameters = {{"id", amf::text(amf::member(items[first], "portID"))}},
            .itemCount = 1};
}

/// Batches end at every fiftieth item, unless only one item would be left for the next.
qsizetype batchEnd(qsizetype first, qsizetype total)
{
    // From item 0 the end is 51. Of 52 items one would be left, so the batch takes all 52; of 53
    // it takes 51 and leaves two. SQLite limits the parameters of a statement, and 52 rows of six
    // members bind 312.
    const qsizetype end = (first / 50 + 1) * 50 + 1;
    return total - end >= 2 ? end : total;
}

Step updateStep(const QVariantList &items, qsizetype first)
{
    // In the order of the columns in the insert below, which matches values by position.
    static const QStringList members = {"portID",   "portName",  "countryCode",
                                        "latitude", "longitude", "wayPointType"};
    Step step{.itemCount = batchEnd(first, items.size()) - first};
    QStringList selects;
    for (qsizetype row = 0; row < step.itemCount; ++row) {
        QStringList placeholders;
        for (const QString &name : members) {
            // The row number keeps the parameters of different rows apart, as in portID0 and
            // portID1.
            const QString key = name + QString::number(row);
            placeholders.append(':' + key);
            step.parameters.insert(key, amf::text(amf::member(items[first + row], name)));
        }
        selects.append("select " + placeholders.join(','));
    }
    // A plain UNION sorts its rows, and the older of two changes to one port could win.
    step.sql = "insert or replace into portinfo"
               " (PortID,PortName,CountryCode,Latitude,Longitude,WayPointType) "
               + selects.join(" union all ");
    return step;
}

/// The time of the last item that carries one.
std::optional<qint64> lastModifyTime(const QVariantList &items)
{
    // The last in the order of the reply, which need not be the latest time.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (const QDateTime time = amf::member(*item, "lastModifyTime").toDateTime();
            time.isValid())
            return time.toMSecsSinceEpoch();
    }
    return std::nullopt;
}

} // namespace

struct PortSyncService::Kind
{
    qint64 GClient::*syncTime;
    // Must bind :time. Only the pointer is kept until the run ends, so it has to be a string
    // literal.
    const char *storeTimeSql;
    Step (*step)(const QVariantList &items, qsizetype first);
};

/// One reply on its way into the database.
struct PortSyncService::Run
{
    Kind kind;
    QVariantList items;
    // Counts the items handed to the database, failed ones included, and so is the index of the
    // next.
    qsizetype written = 0;
    bool hasFailed = false;
};

void PortSyncService::syncDelPortInfo()
{
    start<InParamSPMobilePortDelQry>({.syncTime = &GClient::portDelSyncTime,
                                      .storeTimeSql = "update synctime set PortDelSyncTime = :time",
                                      .step = deleteStep});
}

void PortSyncService::syncUpdatePortInfo()
{
    start<InParamSPMobilePortSyncQry>(
        {.syncTime = &GClient::portUpdateSyncTime,
         .storeTimeSql = "update synctime set PortUpdateSyncTime = :time",
         .step = updateStep});
}

template <typename Request>
void PortSyncService::start(const Kind &kind)
{
    const GClient &client = GClient::getInstance();
    if (client.isDemoUser())
        return;

    Request request;
    request.OperID = client.userInfo.OperID;
    request.LastModifyTime = QDateTime::fromMSecsSinceEpoch(client.*kind.syncTime, Qt::UTC);
    // The reply can come after start() has returned and the caller's temporary Kind is gone, hence
    // the copy. An unreadable or empty reply changes nothing.
    const auto apply = [this, kind](const QVariant &reply) {
        if (const auto items = amf::items(reply); items && !items->isEmpty())
            writeNext(std::make_shared<Run>(Run{.kind = kind, .items = *items}));
    };
    SPServiceLocator::getInstance().doBusiness(request, {.owner = this, .result = apply});
}

// One statement at a time, so that neither the UI thread nor a port search waits for a long sync.
void PortSyncService::writeNext(const std::shared_ptr<Run> &run)
{
    if (run->written == run->items.size()) {
        if (!run->hasFailed)
            storeTime(*run);
        return;
    }

    const Step step = run->kind.step(run->items, run->written);
    // Advanced before the statement is run, since its callback calls writeNext() again and must
    // find the next step.
    run->written += step.itemCount;
    const auto goOn = [this, run](const SQLRows &) { writeNext(run); };
    const auto goOnFailed = [this, run](const QSqlError &) {
        // The remaining items are still written, but the old sync time stays and the list is not
        // reloaded.
        run->hasFailed = true;
        writeNext(run);
    };
    SQLService::getInstance().execute(step.sql, step.parameters,
                                      {.owner = this, .result = goOn, .error = goOnFailed});
}

void PortSyncService::storeTime(const Run &run)
{
    qint64 &syncTime = GClient::getInstance().*run.kind.syncTime;
    // When no item carries a time, the old one is stored again and the ports are still reloaded.
    const qint64 time = lastModifyTime(run.items).value_or(syncTime);
    const auto finish = [&syncTime, time](const SQLRows &) {
        // Set only after the database has stored it, so a failed update leaves the time in memory
        // unchanged too.
        syncTime = time;
        PortDbService::getInstance().loadPort();
    };
    SQLService::getInstance().execute(run.kind.storeTimeSql, {{"time", time}},
                                      {.owner = this, .result = finish});
}

} // namespace brellix
