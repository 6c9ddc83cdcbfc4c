/*
 * Links the vessel list and the speed spinner to the working voyage. A picked ship has its
 * particulars queried, and after a fixed wait the voyage's speed goes into the spinner and the map
 * is rescheduled. Closing the spinner writes its speed to the voyage, while changes made elsewhere
 * come back through the voyage's signals.
 */
#include "views/distance/ActionBar.h"

#include "data/LocalDataManager.h"
#include "session/AppHost.h"
#include "session/GClient.h"

using namespace std::chrono_literals;

namespace brellix {
namespace {

constexpr auto REQUEST_DELAY = 300ms;
constexpr auto PARTICULARS_WAIT = 1000ms;

} // namespace

ActionBar::ActionBar(RouteMap &map) : m_map(map)
{
    connect(&m_vesselBox, &VesselList::shipPicked, this, &ActionBar::vesselBox_changeHandler);
    connect(&m_speedSpinner, &Callout::closed, this, &ActionBar::onChangeSpeed);
    connect(&voyage(), &DataUtils::vesselMissed, this, &ActionBar::showVessel);
    connect(&voyage(), &DataUtils::needReDrawChanged, this, &ActionBar::followSpeed);
    connect(&voyage(), &DataUtils::isCalculatingChanged, this, &ActionBar::isCalculatingChanged);
    // While a pick is still waiting, arriving particulars update only the vessel shown, because
    // the pick's own timer will take the speed. Otherwise the speed is taken at once.
    connect(&voyage(), &DataUtils::vesselArrived, this, [this] {
        showVessel();
        if (m_waitingPicks == 0)
            updateSpeed();
    });
    connect(&GClient::getInstance(), &GClient::localeChanged, this, &ActionBar::changeLocale);
}

void ActionBar::updateView()
{
    // A speed of zero or less counts as not set, and the user's default is shown in its place.
    // This method does not itself write that default to the voyage.
    m_speedSpinner.setSpeed(voyage().speed > 0 ? voyage().speed
                                               : LocalDataManager::getDefaultSpeed());
    showVessel();
}

void ActionBar::onGetDistance()
{
    AppHost::current().hideNumberKeyboard();
    Platform::clock().after(REQUEST_DELAY, this, [this] { doGetDistance(); });
}

void ActionBar::changeLocale()
{
    // The first entry stands for no vessel and carries a translated label, so it has to be renamed
    // in the new language. The edit is made on a copy and handed back through setShipList().
    if (QList<ShipItem> ships = voyage().shipList(); !ships.isEmpty()) {
        ships.first().label = Catalogue::noVesselLabel();
        voyage().setShipList(ships);
    }
    updateView();
    m_speedSpinner.showPlainSpeed();
}

void ActionBar::showVessel()
{
    const VesselObject &vessel = openEstimate().vData;
    m_vesselBox.show({.data = vessel.ShipID, .label = vessel.ShipName});
}

void ActionBar::vesselBox_changeHandler(const ShipItem &ship)
{
    // No particulars will come to replace the last vessel's name; its figures may stay.
    if (EstiInputData &input = openEstimate(); ship.data.isEmpty())
        input.shipID = input.vData.ShipID = input.vData.ShipName = "";

    voyage().doQueryShipDetail(ship.data);
    // A count rather than a flag, because waits can overlap: with picks at 0 and 400 ms, the first
    // timer leaves 1, and the speed stays held back until the second ends at 1400 ms.
    ++m_waitingPicks;
    Platform::clock().after(PARTICULARS_WAIT, this, [this, serial = voyage().estimateSerial()] {
        --m_waitingPicks;
        // If another estimate was opened during the wait, its speed must not be touched by this
        // pick. The count above goes down in either case.
        if (serial == voyage().estimateSerial())
            updateSpeed();
    });
}

void ActionBar::updateSpeed()
{
    m_speedSpinner.setSpeed(voyage().speed);
    m_speedSpinner.showPlainSpeed();
    onChangeSpeed();
}

void ActionBar::onChangeSpeed()
{
    voyage().speed = m_speedSpinner.speed();
    voyage().useOneSpeed = true;
    m_map.reschedule();
}

// A schedule whose legs differ in speed makes their average the working speed.
void ActionBar::followSpeed()
{
    const double speed = voyage().speed;
    // An open spinner is left alone, so that a speed being chosen is not overwritten.
    if (speed != m_speedSpinner.speed() && !m_speedSpinner.isOpen())
        m_speedSpinner.setSpeed(speed);
}

void ActionBar::doGetDistance()
{
    // A second tap while the first is answered would only ask again.
    if (isCalculating())
        return;
    m_map.routePoints()->storeExclusions();
    voyage().getDistance();
    AppHost::current().showAd(AdMode::Calculating);
}

} // namespace brellix
