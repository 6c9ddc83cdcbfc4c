#pragma once

#include "estimate/PortObject.h"

#include <QDateTime>

/// The arithmetic of a voyage's timetable.
namespace brellix::Schedule {

/// Sums over the rotation, without the margins.
struct Totals
{
    double distance = 0;
    double seaDays = 0;
    /// At sea and in port.
    double days = 0;
};

/// Gives each row the sea days of its distance and speed, and its arrival and departure in the
/// form of `mask`. The voyage begins with the arrival at the first port.
Totals layOut(QList<PortObject> &rows, const QDateTime &departure, const QString &mask);

/// Days of 24 hours, whatever the clocks do on the way.
QDateTime addDays(const QDateTime &date, double days);

/// Whether the legs are not all sailed at the same speed.
bool isNotOneSpeed(const QList<PortObject> &rows);

} // namespace brellix::Schedule
