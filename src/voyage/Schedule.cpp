/*
 * Turns distances, speeds and days in port into dates by running through the rows once, in their
 * order. One count of days since the departure grows from row to row, so a change in one row
 * shifts all dates after it.
 */
#include "voyage/Schedule.h"

#include "utils/DateUtils.h"
#include "utils/NumberUtils.h"

#include <algorithm>
#include <cmath>

namespace brellix::Schedule {

Totals layOut(QList<PortObject> &rows, const QDateTime &departure, const QString &mask)
{
    Totals totals;
    const auto dateAfter = [&](double days) {
        return DateUtils::dateTimeToString(addDays(departure, days), mask);
    };
    for (PortObject &row : rows) {
        // Distance 600 at speed 12.5 gives 600 / 300 = 2 days; without a speed the leg takes none.
        row.SeaDays = row.Speed > 0 ? NumberUtils::round(row.Distance / (row.Speed * 24), 2) : 0;
        totals.days += row.SeaDays;
        row.ArrivalDate = dateAfter(totals.days);
        // Port days count only after the arrival has been written.
        totals.days += row.PortIdleDays + row.PortWorkDays;
        row.DepartureDate = dateAfter(totals.days);
        totals.seaDays += row.SeaDays;
        totals.distance += row.Distance;
    }
    return totals;
}

QDateTime addDays(const QDateTime &date, double days)
{
    constexpr double DAY_MS = 86'400'000;
    // The end of the year 9999. A slip on the keypad easily leads beyond it.
    constexpr double LAST_MS = 253'402'300'799'999;
    const double ms = double(date.toMSecsSinceEpoch()) + days * DAY_MS;
    // NaN fails this comparison too, so the cast gets only what a qint64 can hold.
    return std::abs(ms) <= LAST_MS ? QDateTime::fromMSecsSinceEpoch(qint64(ms)) : QDateTime();
}

bool isNotOneSpeed(const QList<PortObject> &rows)
{
    // The first row ends no leg, so the comparison starts from the second; the size check guards
    // rows[1].
    const auto differs = [&](const PortObject &row) { return row.Speed != rows[1].Speed; };
    return rows.size() > 2 && std::any_of(rows.begin() + 2, rows.end(), differs);
}

} // namespace brellix::Schedule
