/*
 * Loads bunker prices and lets the user pick one by port and grade. The first opening asks the
 * service and starts a periodic reload; a reply fills the port list, and the chosen port fills the
 * price list. A tap on a price, or near the middle of the port list, emits `selectedBunkerPrice`,
 * upon which the host reads `getPrice`.
 */
#include "views/estimation/BunkerSpinner.h"

#include "platform/Platform.h"
#include "service/GLServiceLocator.h"
#include "utils/NumberUtils.h"

#include <algorithm>

namespace brellix {
namespace {

constexpr std::chrono::hours RELOAD_PERIOD{2};
/// A tap on the port list that falls nearer than this to its middle confirms. Screen pixels.
constexpr double CONFIRM_REACH = 15;

QString priceLabelFunc(const BunkerPriceItem &item)
{
    return NumberUtils::toText(item.price) + "  (" + item.type + ')';
}

} // namespace

BunkerSpinner::BunkerSpinner(QObject *parent) : Callout(parent)
{
    connect(this, &Callout::opening, this, &BunkerSpinner::onOpening);
    connect(&m_portList, &SpinnerList::change, this, &BunkerSpinner::onChangePort);
    connect(&m_portList, &SpinnerList::tapped, this,
            [this](int, double offset) { onClickPort(offset); });
    connect(&m_priceList, &SpinnerList::tapped, this, &BunkerSpinner::selectedBunkerPrice);
}

void BunkerSpinner::setRelateObj(QObject *object)
{
    if (std::exchange(m_relateObj, object) != object)
        emit relateObjChanged();
}

QString BunkerSpinner::noticeKey() const
{
    // Prices already held outrank the load state, so a failed reload shows no notice over them.
    if (!m_bunkerData.isEmpty())
        return {};
    if (m_state == LoadState::Failed)
        return "bunkerPricesFailed";
    return m_state == LoadState::Ready ? "bunkerPricesNone" : "bunkerPricesLoading";
}

double BunkerSpinner::getPrice() const
{
    // With `nowSelectedIndex` at 2 the third price counts; at -1 the lookup is out of range and
    // falls back on the row in the band. With no prices at all the result is 0.
    const BunkerPriceItem inBand = m_priceArr.value(m_priceList.selectedIndex());
    return m_priceArr.value(m_priceList.nowSelectedIndex, inBand).price;
}

void BunkerSpinner::onOpening()
{
    // Tested before the load below changes the state. No later state returns to Unasked, so only
    // one timer is ever started.
    if (m_state == LoadState::Unasked)
        Platform::clock().every(RELOAD_PERIOD, this, [this] { onUpdatePrice(); });
    // A failed load is tried again at the next opening; a list that is Ready waits for the timer.
    if (m_state == LoadState::Unasked || m_state == LoadState::Failed)
        doLoadBunkerData();
}

void BunkerSpinner::onUpdatePrice()
{
    // Skips this turn while a request is under way, so that two replies don't overlap.
    if (!isLoading())
        doLoadBunkerData();
}

void BunkerSpinner::doLoadBunkerData()
{
    setState(LoadState::Loading);
    const auto fail = [this] { setState(LoadState::Failed); };
    const RemoteResponder responder{
        .owner = this,
        .result = [this](const QVariant &reply) { takeReply(reply); },
        .fault = [fail](const Fault &) { fail(); },
    };
    const auto retry = [this] { doLoadBunkerData(); };
    GLServiceLocator::getInstance().qryBunkerPrice(m_lastsyncTime,
                                                   m_guard.watch(responder, retry, fail));
}

void BunkerSpinner::takeReply(const QVariant &reply)
{
    const std::optional<BunkerPriceReply> list = BunkerPriceReply::read(reply);
    if (!list) {
        setState(LoadState::Failed);
        return;
    }
    // A reply without a mark keeps the last one for the next query.
    m_lastsyncTime = list->syncTime.value_or(m_lastsyncTime);
    // No ports means nothing new, so the old prices stay and the state still becomes Ready.
    if (!list->ports.isEmpty()) {
        // Stored before the labels are set, because `onChangePort` looks up the selected index in
        // it.
        m_bunkerData = list->ports;
        QStringList ports;
        std::ranges::transform(list->ports, std::back_inserter(ports), &PortBunkerPrices::port);
        m_portList.setLabels(ports);
        onChangePort();
    }
    setState(LoadState::Ready);
}

void BunkerSpinner::setState(LoadState state)
{
    m_state = state;
    emit loadStateChanged();
}

void BunkerSpinner::onChangePort()
{
    // Needs at least one port. If a name occurs twice, the prices of its first entry are shown.
    const QString port = m_bunkerData.at(m_portList.selectedIndex()).port;
    m_priceArr = std::ranges::find(m_bunkerData, port, &PortBunkerPrices::port)->data;
    QStringList labels;
    std::ranges::transform(m_priceArr, std::back_inserter(labels), priceLabelFunc);
    m_priceList.setLabels(labels);
}

void BunkerSpinner::onClickPort(double offset)
{
    if (m_priceArr.isEmpty() || std::abs(offset) >= CONFIRM_REACH)
        return;
    // Makes `getPrice` take the row in the band; an index still set would win over it. It must
    // precede the signal, whose receiver reads the price.
    m_priceList.nowSelectedIndex = -1;
    emit selectedBunkerPrice();
}

} // namespace brellix
