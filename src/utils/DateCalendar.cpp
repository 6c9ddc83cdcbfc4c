#include "utils/DateCalendar.h"

#include "platform/Platform.h"
#include "utils/StringUtils.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace brellix::DateUtils {
namespace {

QList<QDate> weekdaysOfMonth(const QString &dayName, QDate inMonth)
{
    QList<QDate> days;
    for (int number = 1; number <= inMonth.daysInMonth(); ++number) {
        const QDate day(inMonth.year(), inMonth.month(), number);
        if (day.dayOfWeek() % 7 == dayOfWeekAsNumber(dayName))
            days.append(day);
    }
    return days;
}

/// A pattern whose groups are named M, D and Y, and in which any non-digit serves as a separator.
QString patternOf(const QString &mask)
{
    static const QRegularExpression fieldOrSeparator("M+|D+|Y+|.");
    QString pattern;
    for (const QRegularExpressionMatch &match : fieldOrSeparator.globalMatch(mask)) {
        const QChar letter = match.captured().front();
        if (letter == 'Y')
            pattern += match.capturedLength() > 2 ? R"((?<Y>\d{4}|\d{2}))" : R"((?<Y>\d{2}))";
        else if (letter == 'M' || letter == 'D')
            pattern += QString(R"((?<%1>\d{1,2}))").arg(letter);
        else
            pattern += R"(\D)";
    }
    return QRegularExpression::anchoredPattern(pattern);
}

} // namespace

const QMap<QString, int> &objDaysOfWeek()
{
    static const QMap<QString, int> numbers = {
        {SUNDAY, 0},   {MONDAY, 1}, {TUESDAY, 2},  {WEDNESDAY, 3},
        {THURSDAY, 4}, {FRIDAY, 5}, {SATURDAY, 6},
    };
    return numbers;
}

const QMap<QString, int> &objMonth()
{
    static const QMap<QString, int> numbers = {
        {JANUARY, 0}, {FEBRUARY, 1}, {MARCH, 2},     {APRIL, 3},   {MAY, 4},       {JUNE, 5},
        {JULY, 6},    {AUGUST, 7},   {SEPTEMBER, 8}, {OCTOBER, 9}, {NOVEMBER, 10}, {DECEMBER, 11},
    };
    return numbers;
}

int dayOfWeekAsNumber(const QString &name)
{
    return objDaysOfWeek().value(name, -1);
}

int monthAsNumber(const QString &name)
{
    return objMonth().value(name, -1);
}

QString dayOfWeekAsString(const QDateTime &date)
{
    return dateToString(date, "EEEE");
}

QString monthAsString(const QDateTime &date)
{
    return dateToString(date, "MMMM");
}

int toZeroBasedDayOfWeek(int day)
{
    return day >= 1 && day <= 7 ? day - 1 : 0;
}

int toZeroBasedMonth(int month)
{
    return month >= 1 && month <= 12 ? month - 1 : 0;
}

int dayOfWeek(const QDateTime &date)
{
    return localDay(date).dayOfWeek() % 7;
}

int dayOfYear(const QDateTime &date)
{
    return localDay(date).dayOfYear();
}

int weekOfYear(const QDateTime &date)
{
    return (dayOfYear(date) + 6) / 7;
}

int daysInMonth(const QDateTime &date)
{
    return localDay(date).daysInMonth();
}

int daysInYear(const QDateTime &date)
{
    return localDay(date).daysInYear();
}

bool isLeapYear(const QDateTime &date)
{
    return daysInYear(date) == 366;
}

int computeFinalDay(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

QDateTime dayOfWeekIterationOfMonth(int count, const QString &dayName, const QDateTime &date)
{
    const QList<QDate> days = weekdaysOfMonth(dayName, localDay(date));
    if (days.isEmpty())
        return {};
    return days.value(count - 1, days.last()).startOfDay();
}

int totalDayOfWeekInMonth(const QString &dayName, const QDateTime &date)
{
    return int(weekdaysOfMonth(dayName, localDay(date)).size());
}

QDateTime getCurrentDate()
{
    return scrubTimeValue(Platform::clock().now());
}

QDateTime scrubTimeValue(const QDateTime &date)
{
    return localDay(date).startOfDay();
}

QDateTime getDateHour(const QDateTime &date, const QString &hour)
{
    return dateAdd(HOURS, qint64(StringUtils::strToNum(hour)), scrubTimeValue(date));
}

QDateTime addHours(const QDateTime &date, double hours)
{
    return dateAdd(MINUTES, qRound64(hours * 60), date);
}

QDateTime addDays(const QDateTime &date, int days)
{
    return dateAdd(DAY_OF_MONTH, days, date);
}

bool isDate(const QString &text)
{
    QList<QDateTime> readings;
    for (const Qt::DateFormat format : {Qt::ISODate, Qt::RFC2822Date, Qt::TextDate})
        readings.append(QDateTime::fromString(text, format));
    for (const QString day : {"M/d/yyyy", "yyyy/M/d", "MMM d, yyyy", "MMM d yyyy", "d MMM yyyy"}) {
        for (const char *time : {"", " H:mm", " H:mm:ss"})
            readings.append(QLocale::c().toDateTime(text, day + time));
    }
    return std::ranges::any_of(readings, [](const QDateTime &date) {
        return date.isValid() && date.toMSecsSinceEpoch() > 0;
    });
}

QDateTime stringToDate(const QString &text, const QString &mask)
{
    const QRegularExpressionMatch match = QRegularExpression(patternOf(mask)).match(text);
    int year = match.captured("Y").toInt();
    if (match.capturedLength("Y") == 2)
        year += year < 70 ? 2000 : 1900;
    return QDate(year, match.captured("M").toInt(), match.captured("D").toInt()).startOfDay();
}

QDateTime stringToDateTime(const QString &text, const QString &mask)
{
    return stringToDate(text, mask);
}

} // namespace brellix::DateUtils
