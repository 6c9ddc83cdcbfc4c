/*
 * Shows one speed in two lists, whole knots and hundredths, and in the button's label. `setSpeed`
 * fills all three, and a turn of either list comes back through `takeLists` into `setSpeed`.
 */
#include "views/distance/SpeedSpinner.h"

#include "platform/Texts.h"
#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"

#include <algorithm>

namespace brellix {
namespace {

constexpr int MOST_KNOTS = 29;

} // namespace

SpeedSpinner::SpeedSpinner(QObject *parent) : CalloutButton(parent)
{
    m_wholeList.setLabels(SpinnerList::numbers(1, MOST_KNOTS));
    m_partList.setLabels(SpinnerList::numbers(0, 99));
    connect(&m_wholeList, &SpinnerList::change, this, &SpeedSpinner::takeLists);
    connect(&m_partList, &SpinnerList::change, this, &SpeedSpinner::takeLists);
    setSpeed(m_speed);
}

void SpeedSpinner::setSpeed(double knots)
{
    m_speed = knots;
    // The lists show the nearest speed that they offer.
    const int hundredths =
        qRound(std::clamp(NumberUtils::round(knots, 2), 1.0, MOST_KNOTS + 0.99) * 100);
    // The whole list starts at 1, hence the minus one: 12.5 knots are 1250 hundredths, so indexes
    // 11 and 50.
    m_wholeList.setSelectedIndex(hundredths / 100 - 1);
    m_partList.setSelectedIndex(hundredths % 100);
    showSpeed(NumberUtils::toFixed(knots, 2));
}

void SpeedSpinner::showPlainSpeed()
{
    showSpeed(StringUtils::numToStr(NumberUtils::round(m_speed, 2), true));
}

void SpeedSpinner::takeLists()
{
    // Both lists are read, so a speed beyond them is replaced: 35 shows as 29.99, and turning the
    // hundredths to 50 makes it 29.5.
    const int hundredths = (m_wholeList.selectedIndex() + 1) * 100 + m_partList.selectedIndex();
    setSpeed(hundredths / 100.0);
}

void SpeedSpinner::showSpeed(const QString &knots)
{
    setLabel(Texts::get("dSPEED") + ' ' + knots + Texts::get("dKnot"));
}

} // namespace brellix
