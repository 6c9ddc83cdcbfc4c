/*
 * Runs the history screen. Period, vessel and search text are kept as filters, and a change to one
 * of them sends a query built from all three, whose reply replaces the rows. Opening decodes the
 * selected row's document into the voyage and moves on to the distance screen. Deleting asks the
 * service and, once that succeeds, removes the row and queries again. Both act only on a row that
 * rowToActOn() yields.
 */
#include "views/estimation/RecordView.h"

#include "estimate/EstimateRecord.h"
#include "service/BusinessServices.h"
#include "session/AppHost.h"
#include "session/GClient.h"
#include "utils/DateUtils.h"
#include "utils/StringUtils.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

struct Period
{
    const char *captionKey;
    int months;
    /// The end of the period that lies so many months back; the other end is open.
    QDateTime InParamATVoyageEstiQry::*bound = &InParamATVoyageEstiQry::EstiBeginDate;
};

// The order is that of the entries in the time box, whose selected index picks the period. The
// first four set the begin date and so reach from that date onwards; the last sets the end date
// and finds what is older than 12 months.
constexpr Period PERIODS[] = {
    {"timeFilter1", 1},
    {"timeFilter2", 3},
    {"timeFilter3", 6},
    {"timeFilter4", 12},
    {"timeFilter5", 12, &InParamATVoyageEstiQry::EstiEndDate},
};

} // namespace

RecordView::RecordView(QObject *parent)
    : View(ScreenId::Record, "estimation/RecordLayout.qml", parent)
{
    connect(&m_timeBox, &PickList::picked, this, &RecordView::timeFilterChange);
    connect(&m_vesselBox, &VesselList::shipPicked, this, &RecordView::vesselChange);
    connect(&GClient::getInstance(), &GClient::localeChanged, this, &RecordView::changeLocale);
    // Also selects the first period, without which buildQuery() would have no valid index into
    // PERIODS.
    changeLocale();
}

void RecordView::onSearch(const QString &text)
{
    m_searchKey = StringUtils::trim(text);
    doQueryList();
}

void RecordView::onLoadEst()
{
    const auto row = m_estList.rowToActOn();
    if (!row)
        return;
    // Decoded before the voyage is reset, because there is no way back after that.
    const auto document = decodeEstiContent(row->estiContent);
    if (!document) {
        AppHost::current().showAlertMsg(Texts::get("recordUnreadable").arg(row->estiTitle));
        return;
    }

    voyage().resetData();
    voyage().loadRecordData(*document);
    // Ties the open estimate to its saved record; doDeleteEst() compares this id to learn whether
    // the deleted record is the open one.
    openEstimate().EstiID = row->estiID;
    openEstimate().EstiTitle = row->estiDesc;

    for (const Tab tab : {Tab::Map, Tab::PortRotation, Tab::Cargo, Tab::Bunker, Tab::Report})
        AppHost::current().enableTopButton(tab, true);
    AppHost::current().pushView(ScreenId::Distance);
}

void RecordView::onDel()
{
    if (const auto row = m_estList.rowToActOn()) {
        doDeleteEst(row->estiID);
        // With no selection rowToActOn() yields nothing, so another tap on the bar sends no second
        // request.
        m_estList.clearSelection();
    }
}

void RecordView::activated()
{
    // Rows from an earlier query are kept when the screen comes back; only an empty list is asked
    // for again.
    if (m_estList.rowCount() == 0)
        doQueryList();
}

void RecordView::changeLocale()
{
    QStringList captions;
    for (const Period &period : PERIODS)
        captions.append(Texts::get(period.captionKey));
    m_timeBox.setEntries(captions);
    // Keeps the chosen period and gives it its caption in the new language. A negative index, with
    // nothing chosen yet, becomes the first period.
    showPeriod(std::max(m_timeBox.selectedIndex(), 0));
}

void RecordView::showPeriod(int index)
{
    m_timeBox.setSelectedIndex(index);
    m_timeBox.setLabel(m_timeBox.labels().value(index));
}

void RecordView::timeFilterChange(int index)
{
    showPeriod(index);
    doQueryList();
}

void RecordView::vesselChange(const ShipItem &ship)
{
    m_shipID = ship.data;
    doQueryList();
}

// Sets one of the two dates and leaves the other at its default. With the second period on 15
// June, EstiBeginDate becomes 15 March at the same time of day.
InParamATVoyageEstiQry RecordView::buildQuery() const
{
    const Period &period = PERIODS[m_timeBox.selectedIndex()];
    InParamATVoyageEstiQry query;
    query.OperID = GClient::getInstance().userInfo.OperID;
    query.EstiTitle = m_searchKey;
    query.ShipID = m_shipID;
    query.*period.bound =
        DateUtils::dateAdd(DateUtils::MONTH, -period.months, Platform::clock().now());
    return query;
}

void RecordView::doQueryList()
{
    // Has to come before the request, whose responder takes this object as its owner.
    m_query = std::make_unique<QObject>();
    setQueryState(QueryState::Waiting);
    const RemoteResponder responder{
        .owner = m_query.get(),
        .result = [this](const QVariant &reply) { showRows(reply); },
        .fault = [this](const Fault &fault) { handleQueryFault(fault); },
    };
    // The guard is given a way to ask again. It goes through doQueryList(), so a repeat has a new
    // owner and uses the filters as they are by then.
    ATServiceLocator::getInstance().doBusiness(
        buildQuery(), m_queryGuard.watch(responder, [this] { doQueryList(); }));
}

// A reply that holds no list counts as a failure and leaves the old rows in place. An empty list
// is a proper answer and clears them.
void RecordView::showRows(const QVariant &reply)
{
    const auto items = amf::items(reply);
    setQueryState(items ? QueryState::Answered : QueryState::Failed);
    if (!items) {
        // With no rows the list says so itself.
        if (m_estList.rowCount() > 0)
            AppHost::current().showAlertMsg(Texts::get("recordFailed"));
        return;
    }
    QList<VoyageEstiRow> rows;
    std::ranges::transform(*items, std::back_inserter(rows), VoyageEstiRow::read);
    m_estList.setRows(rows);
}

void RecordView::handleQueryFault(const Fault &fault)
{
    setQueryState(QueryState::Failed);
    if (isSignedInElsewhere(fault)) {
        popView();
        AppHost::current().loginOut(true);
    } else {
        AppHost::current().showAlertMsg(fault.text, 0, this);
    }
}

void RecordView::setQueryState(QueryState state)
{
    // exchange() stores the new state and returns the old one, so the signal is sent only on a
    // real change.
    if (std::exchange(m_queryState, state) != state)
        emit queryStateChanged();
}

void RecordView::doDeleteEst(double estiID)
{
    InParamATVoyageEstiDel request;
    request.OperID = GClient::getInstance().userInfo.OperID;
    request.EstiID = estiID;

    // The outcome matters even when the user has left the history by then.
    const auto result = [estiID, view = QPointer(this)](const QVariant &) {
        // The record is gone, so the open estimate must no longer carry its id.
        if (openEstimate().EstiID == estiID)
            openEstimate().EstiID = 0;
        // The QPointer is null once the view has been destroyed. Otherwise the row goes at once,
        // without waiting for the new query.
        if (view) {
            view->m_estList.remove(estiID);
            view->doQueryList();
        }
    };
    const auto fault = [](const Fault &) {
        AppHost::current().showAlertMsg(Texts::get("errFailtoDelRecord"), 2);
    };
    // The voyage is the owner, not this view, so that the callbacks are not dropped along with the
    // view.
    ATServiceLocator::getInstance().doBusiness(
        request, {.owner = &voyage(), .result = result, .fault = fault});
}

} // namespace brellix
