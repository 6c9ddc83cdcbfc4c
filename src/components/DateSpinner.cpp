/*
 * Turns five wheels into one date and back. Setting a date moves the wheels to its local parts,
 * while a turned wheel makes `readLists` rebuild the date from all five. Month, hour and minute
 * rows are fixed, but the year and day rows depend on the date, so their labels are set before
 * their index.
 */
#include "components/DateSpinner.h"

#include "platform/Platform.h"

namespace brellix {
namespace {

/// How far the year list reaches on either side of the date that was set.
constexpr int YEARS_AROUND = 20;

} // namespace

DateSpinner::DateSpinner(QObject *parent) : QObject(parent)
{
    monthList->setLabels(SpinnerList::numbers(1, 12, 2));
    hourList->setLabels(SpinnerList::numbers(0, 23, 2));
    minuteList->setLabels(SpinnerList::numbers(0, 59, 2));
    for (const SpinnerList *list : {yearList, monthList, dayList, hourList, minuteList})
        connect(list, &SpinnerList::change, this, &DateSpinner::readLists);
    setSelectedDate({});
}

void DateSpinner::setSelectedDate(const QDateTime &date)
{
    m_selectedDate = date.isValid() ? date : Platform::clock().now();
    const QDateTime local = m_selectedDate.toLocalTime();
    const int year = local.date().year();
    m_firstYear = year - YEARS_AROUND;
    yearList->setLabels(SpinnerList::numbers(m_firstYear, year + YEARS_AROUND));
    // With 2024 set, the rows run from 2004 to 2044, and row 20 is 2024 itself.
    yearList->setSelectedIndex(YEARS_AROUND);
    monthList->setSelectedIndex(local.date().month() - 1);
    showDay(local.date());
    hourList->setSelectedIndex(local.time().hour());
    minuteList->setSelectedIndex(local.time().minute());
}

void DateSpinner::readLists()
{
    const QDate month(m_firstYear + yearList->selectedIndex(), monthList->selectedIndex() + 1, 1);
    // The day is held within the month: row 30 (the 31st) with February 2023 becomes min(30, 27) =
    // 27 days after the 1st, the 28th.
    const QDate day = month.addDays(std::min(dayList->selectedIndex(), month.daysInMonth() - 1));
    showDay(day);
    // The detour gives a valid time also in the hour that summer time skips.
    const QDateTime picked(day, QTime(hourList->selectedIndex(), minuteList->selectedIndex()));
    m_selectedDate = QDateTime::fromMSecsSinceEpoch(picked.toMSecsSinceEpoch());
    emit change();
}

void DateSpinner::showDay(QDate date)
{
    if (dayList->labels().size() != date.daysInMonth())
        dayList->setLabels(SpinnerList::numbers(1, date.daysInMonth(), 2));
    dayList->setSelectedIndex(date.day() - 1);
}

} // namespace brellix
