/*
 * Keeps the ports table in step with a given list and tells which rows changed after a given time.
 * Recording puts one common stamp on all ports that are new, altered or gone. A port that is gone
 * stays as a flagged row, so that an application that asks much later still learns of it. Both
 * queries go through one listing, which selects by that flag.
 */
#include "catalogue/PortChanges.h"

#include "storage/StoredTime.h"

namespace brellix::server {
namespace {

const QString SELECT_PORTS = "SELECT id, name, country, lat, lon, modified FROM ports";
// Rows are read by position, so these must keep the order of the columns in SELECT_PORTS.
enum Column { Id, Name, Country, Lat, Lon, Modified };

Port toPort(const Row &row)
{
    return {row[Id].toInt(), row[Name].toString(), row[Country].toString(), row[Lat].toDouble(),
            row[Lon].toDouble()};
}

QVariantMap toItem(const Row &row, bool isDeletion)
{
    const Port port = toPort(row);
    QVariantMap item{{"portID", QString::number(port.id)},
                     {"lastModifyTime", fromStoredTime(row[Modified])}};
    if (!isDeletion) {
        item.insert({{"portName", port.name},
                     {"countryCode", port.country},
                     {"latitude", port.lat},
                     {"longitude", port.lon},
                     {"wayPointType", "0"}});
    }
    return item;
}

/// Now, or later than every stamp given out if the clock has been set back since.
qint64 nextStamp(Transaction &transaction)
{
    const Rows latest = transaction.run("SELECT max(modified) FROM ports");
    // With a latest stamp of 2000 and the clock at 1500 this gives 2001; a lower stamp would be
    // missed by applications that already ask for changes after 2000. In an empty table the
    // maximum is null and counts as 0.
    return std::max(QDateTime::currentMSecsSinceEpoch(), latest.value(0).value(0).toLongLong() + 1);
}

} // namespace

bool PortChanges::record(const QList<Port> &ports)
{
    return m_database.transact([&](Transaction &transaction) {
        const qint64 stamp = nextStamp(transaction);
        QHash<int, Port> recorded;
        // Ports flagged as deleted are left out, so one that comes back counts as new and is
        // written again with the flag cleared.
        for (const Row &row : transaction.run(SELECT_PORTS + " WHERE NOT is_deleted"))
            recorded.insert(row[Id].toInt(), toPort(row));

        for (const Port &port : ports) {
            // Taking the port out, changed or not, leaves in the hash just those that the new list
            // lacks. An unknown id yields a default Port to compare with.
            if (recorded.take(port.id) == port)
                continue;
            transaction.run("REPLACE INTO ports VALUES (?, ?, ?, ?, ?, ?, FALSE)",
                            {port.id, port.name, port.country, port.lat, port.lon, stamp});
        }
        for (const Port &gone : recorded) {
            transaction.run("UPDATE ports SET is_deleted = TRUE, modified = ? WHERE id = ?",
                            {stamp, gone.id});
        }
    });
}

Answer PortChanges::changed(const InParamSPMobilePortSyncQry &request)
{
    return list(request.LastModifyTime, false);
}

Answer PortChanges::deleted(const InParamSPMobilePortDelQry &request)
{
    return list(request.LastModifyTime, true);
}

Answer PortChanges::list(const QDateTime &since, bool deletions)
{
    // The comparison is strict, so asking again with the highest stamp received does not repeat
    // its rows. None is missed by that, as ports with the same stamp are written in one
    // transaction.
    const auto rows = m_database.run(
        SELECT_PORTS + " WHERE is_deleted = ? AND modified > ? ORDER BY modified, id",
        {deletions, toStoredTime(since, 0)});
    if (!rows)
        return STORAGE_FAILED;
    amf::Collection changes;
    for (const Row &row : *rows)
        changes.items.append(toItem(row, deletions));
    return changes;
}

} // namespace brellix::server
