/*
 * Keeps the port rotation form in step with the working voyage. Number fields write their value at
 * once and set needReCalculate; the schedule is rebuilt later, when the keypad closes, the user
 * taps elsewhere, or the tab is left. Edits of the rotation and of the departure rebuild at once.
 * Every rebuild ends in updateView, which refreshes the fields and sends refreshed, on which the
 * totals in the layout depend. A distance request is followed by polling until the voyage is no
 * longer calculating.
 */
#include "views/distance/PortSection.h"

#include "components/MySoftNumberKeyboard.h"
#include "components/NumberKeyboardHost.h"
#include "utils/DateFormatUtils.h"
#include "utils/NumberUtils.h"
#include "views/VoyageTexts.h"
#include "views/distance/DistanceResultInfo.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;

namespace brellix {
namespace {

using VoyageTexts::ifScheduled;

constexpr auto ROWS_DELAY = 100ms;
constexpr auto CALCULATION_POLL = 1000ms;

} // namespace

PortSection::PortSection(QObject *parent)
    : Section(Tab::PortRotation, "distance/PortLayout.qml", parent),
      speedBox(new BoundNumber(
          HUNDREDTHS, [] { return voyage().speed; },
          std::bind_front(&PortSection::setCommonSpeed, this), this)),
      marginSeaDayBox(marginBox(&EstiInputData::marginSeaDays)),
      marginIdleDayBox(marginBox(&EstiInputData::marginIdleDays)),
      marginWorkDayBox(marginBox(&EstiInputData::marginWorkDays)),
      portGroup(RowList::of<DistanceResultInfo>(this))
{
    // The spinner starts from the stored date each time. However the list closes, takeDeparture
    // then stores what the spinner shows.
    connect(etdBtn, &Callout::opening, this,
            [this] { etdDate->setSelectedDate(voyage().departuredate); });
    connect(etdDate, &DateSpinner::change, this, &PortSection::showDeparture);
    connect(etdBtn, &Callout::closed, this, &PortSection::takeDeparture);
    connect(&voyage(), &DataUtils::isCalculatingChanged, this, &PortSection::isCalculatingChanged);

    // The keypad's own hide key ends the editing as a tap beside the fields does.
    const auto &keypad = NumberKeyboardHost::current().numberKeyboard();
    connect(&keypad, &MySoftNumberKeyboard::isOpenChanged, this, [this, &keypad] {
        if (!keypad.isOpen())
            applyPendingEdits();
    });

    Platform::clock().after(ROWS_DELAY, this, [this] {
        // Set before updateView, which leaves the port rows alone until this flag is up.
        m_afterViewShow = true;
        updateView();
    });
}

void PortSection::updateView()
{
    for (BoundNumber *box : {speedBox, marginSeaDayBox, marginIdleDayBox, marginWorkDayBox})
        box->refresh();
    showDeparture();
    if (m_afterViewShow)
        portGroup->updateView(openEstimate().pData.size());
    emit refreshed();
}

void PortSection::aboutToLeave()
{
    // Closing an open date list makes takeDeparture store the date, so it is not lost with the
    // tab.
    etdBtn->close();
    applyPendingEdits();
}

QString PortSection::distanceBox()
{
    return ifScheduled(NumberUtils::toFixed(voyage().ttlDistance, 1));
}

QString PortSection::ttlTimeBox()
{
    return ifScheduled(NumberUtils::toFixed(voyage().ttlTime, 2));
}

QString PortSection::ttlSeaTimeBox()
{
    return ifScheduled(NumberUtils::toFixed(voyage().ttlSeaTime, 2));
}

QString PortSection::etaBox()
{
    return ifScheduled(DateFormatUtils::issueTimeToString(voyage().etaDate));
}

bool PortSection::offersCalculation()
{
    // Needs two rows or more and a port in each one: three rows with the last still unset offer no
    // calculation.
    const bool isComplete = openEstimate().pData.size() >= 2 && voyage().getPortIdx("") < 0;
    // A complete rotation offers it only while the stored distance is out of date, absent, or made
    // for other rows.
    return isComplete
           && (voyage().portChanged || voyage().ttlDistance <= 0 || !voyage().legsFitRows());
}

bool PortSection::isCalculating()
{
    return voyage().isCalculating();
}

void PortSection::calculate()
{
    // A second press while a request is out must not start another.
    if (isCalculating())
        return;
    // A rebuild that came after the request would pass for its end.
    applyPendingEdits();
    voyage().getDistance();
    awaitCalculation();
    AppHost::current().showAd(AdMode::Calculating);
}

void PortSection::setPort(int index, const QString &portID, const QString &portName)
{
    voyage().setPort(index, portID, portName);
    rotationChanged();
}

void PortSection::removePort(int index)
{
    voyage().removePort(index);
    rotationChanged();
}

void PortSection::insertPort(int index)
{
    voyage().insertPort(index);
    rotationChanged();
}

void PortSection::appendPort()
{
    voyage().appendPort();
    rotationChanged();
}

void PortSection::upMovePort(int index)
{
    voyage().upMovePort(index);
    rotationChanged();
}

void PortSection::downMovePort(int index)
{
    voyage().downMovePort(index);
    rotationChanged();
}

BoundNumber *PortSection::marginBox(double EstiInputData::*margin)
{
    // The member pointer lets one function serve all three margins. The estimate is fetched on
    // each read and write and not captured, so the box follows whichever estimate is open.
    const auto write = [margin](double days) {
        openEstimate().*margin = days;
        voyage().needReCalculate = true;
    };
    return new BoundNumber(
        HUNDREDTHS, [margin] { return openEstimate().*margin; }, write, this);
}

void PortSection::setCommonSpeed(double speed)
{
    voyage().speed = speed;
    voyage().useOneSpeed = voyage().needReCalculate = true;
    // The legs take it now, or it would be lost if one of them got its own before the rebuild.
    QList<PortObject> &rows = openEstimate().pData;
    // Row 0 is left out because no leg leads to it. With three rows, rows 1 and 2 take the speed.
    for (int i = 1; i < rows.size(); ++i)
        rows[i].Speed = speed;
    // Refreshes only. The schedule waits for applyPendingEdits, so that it is not rebuilt at each
    // key.
    updateView();
}

void PortSection::showDeparture()
{
    // While the list is open the label follows the spinner, though the voyage still holds the old
    // date.
    const QDateTime date = etdBtn->isOpen() ? etdDate->selectedDate() : voyage().departuredate;
    etdBtn->setLabel(DateFormatUtils::issueTimeToString(date));
}

void PortSection::takeDeparture()
{
    // Must precede the rebuild, which works from the voyage.
    voyage().departuredate = etdDate->selectedDate();
    rebuild();
}

void PortSection::rotationChanged()
{
    voyage().portChanged = true;
    // The change may have undone another, so that the stored legs fit again.
    rebuild();
}

void PortSection::applyPendingEdits()
{
    // Cheap to call from several places, as it does nothing when no number was edited.
    if (voyage().needReCalculate)
        rebuild();
}

void PortSection::rebuild()
{
    voyage().buildPortResult();
    updateView();
}

void PortSection::awaitCalculation()
{
    // Looks again every second, so a request that ends after 2.5 seconds shows its result at the
    // third look. If no calculation is running, the view is updated at once.
    if (isCalculating())
        Platform::clock().after(CALCULATION_POLL, this, [this] { awaitCalculation(); });
    else
        updateView();
}

} // namespace brellix
