#pragma once

#include <QDateTime>

/// Dates in the device's local time. An absent date is an invalid QDateTime; its text is "".
///
/// In a mask, a run of one upper-case letter is a field, and everything else is copied:
///
///     YY YYYY         year                 J JJ   hour, 0 to 23     N NN   minute
///     M MM MMM MMMM   month                H HH   hour, 1 to 24     S SS   second
///     D DD            day of the month     K KK   hour, 0 to 11     A      AM or PM
///     E EE EEE EEEE   day of the week      L LL   hour, 1 to 12     TZD    time zone
///
/// A mask with a digit, an underscore or a letter that the function does not know is replaced by a
/// short one.
namespace brellix::DateUtils {

inline constexpr char YEAR[] = "fullYear";
inline constexpr char MONTH[] = "month";
inline constexpr char WEEK[] = "week";
inline constexpr char DAY_OF_MONTH[] = "date";
inline constexpr char HOURS[] = "hours";
inline constexpr char MINUTES[] = "minutes";
inline constexpr char SECONDS[] = "seconds";
inline constexpr char MILLISECONDS[] = "milliseconds";
inline constexpr char DAY_OF_WEEK[] = "day";

inline constexpr char SHORT_DATE_MASK[] = "MM/DD/YY";
inline constexpr char MEDIUM_DATE_MASK[] = "MMM D, YYYY";
inline constexpr char LONG_DATE_MASK[] = "MMMM D, YYYY";
inline constexpr char FULL_DATE_MASK[] = "EEEE, MMMM D, YYYY";
inline constexpr char SHORT_TIME_MASK[] = "L:NN A";
inline constexpr char MEDIUM_TIME_MASK[] = "L:NN:SS A";
inline constexpr char LONG_TIME_MASK[] = "L:NN:SS A TZD";

QString dateTimeToString(const QDateTime &date, const QString &mask = "MM/DD/YYYY J:NN");
QString dateToString(const QDateTime &date, const QString &mask = "MM/DD/YYYY");
QString timeToString(const QDateTime &date, const QString &mask = SHORT_TIME_MASK);

QDate localDay(const QDateTime &date);

/// The local offset from UTC, as "GMT+08:00"; UTC itself is "GMT:00".
QString getTimeZoneDesignation(const QDateTime &date);

/// Moves one field of the wall-clock time. An overflow carries, so 31 March less a month is early
/// in March. DAY_OF_WEEK, like an unknown part, moves nothing.
QDateTime dateAdd(const QString &part, qint64 amount, const QDateTime &date);

/// The second date less the first in wall-clock time: whole units rounded down, but months and
/// years cut towards zero.
qint64 dateDiff(const QString &part, const QDateTime &first, const QDateTime &second);

} // namespace brellix::DateUtils
