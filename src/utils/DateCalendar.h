#pragma once

#include "utils/DateUtils.h"

#include <QMap>

/// Facts of the local calendar, and dates read from text. An absent date stays absent.
namespace brellix::DateUtils {

inline constexpr char SUNDAY[] = "sunday";
inline constexpr char MONDAY[] = "monday";
inline constexpr char TUESDAY[] = "tuesday";
inline constexpr char WEDNESDAY[] = "wednesday";
inline constexpr char THURSDAY[] = "thursday";
inline constexpr char FRIDAY[] = "friday";
inline constexpr char SATURDAY[] = "saturday";

inline constexpr char JANUARY[] = "january";
inline constexpr char FEBRUARY[] = "february";
inline constexpr char MARCH[] = "march";
inline constexpr char APRIL[] = "april";
inline constexpr char MAY[] = "may";
inline constexpr char JUNE[] = "june";
inline constexpr char JULY[] = "july";
inline constexpr char AUGUST[] = "august";
inline constexpr char SEPTEMBER[] = "september";
inline constexpr char OCTOBER[] = "october";
inline constexpr char NOVEMBER[] = "november";
inline constexpr char DECEMBER[] = "december";

/// The numbers of the names above: Sunday and January are 0.
const QMap<QString, int> &objDaysOfWeek();
const QMap<QString, int> &objMonth();

/// -1 for an unknown name.
int dayOfWeekAsNumber(const QString &name);
int monthAsNumber(const QString &name);
/// The full English name.
QString dayOfWeekAsString(const QDateTime &date);
QString monthAsString(const QDateTime &date);
/// From counting from 1 to counting from 0; a number out of range gives 0.
int toZeroBasedDayOfWeek(int day);
int toZeroBasedMonth(int month);

/// Sunday is 0.
int dayOfWeek(const QDateTime &date);
/// From 1.
int dayOfYear(const QDateTime &date);
/// From 1, in weeks that begin on the weekday of 1 January.
int weekOfYear(const QDateTime &date);
int daysInMonth(const QDateTime &date);
int daysInYear(const QDateTime &date);
bool isLeapYear(const QDateTime &date);
/// The number of days of a month 1 to 12; 0 for any other.
int computeFinalDay(int year, int month);

inline constexpr int LAST = -1;

/// The start of the count-th such weekday of the date's month. LAST, or a count beyond the month,
/// gives the last one.
QDateTime dayOfWeekIterationOfMonth(int count, const QString &dayName, const QDateTime &date);
int totalDayOfWeekInMonth(const QString &dayName, const QDateTime &date);

/// The start of today.
QDateTime getCurrentDate();
/// The start of the date's day.
QDateTime scrubTimeValue(const QDateTime &date);
/// The date's day at the full hour that the text spells.
QDateTime getDateHour(const QDateTime &date, const QString &hour);
/// A fraction of an hour is rounded to minutes.
QDateTime addHours(const QDateTime &date, double hours);
QDateTime addDays(const QDateTime &date, int days);

/// True for a date after the start of 1970, written in one of the common English or ISO forms.
bool isDate(const QString &text);

/// The start of the day that the text spells by a mask of M, D and Y; absent when it spells none.
/// Month and day may lack their leading zero, and a two-digit year lies in 1970 to 2069.
QDateTime stringToDate(const QString &text, const QString &mask = "MM/DD/YYYY");
QDateTime stringToDateTime(const QString &text, const QString &mask = "MM/DD/YYYY");

} // namespace brellix::DateUtils
