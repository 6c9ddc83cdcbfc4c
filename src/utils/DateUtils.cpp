#include "utils/DateUtils.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace brellix::DateUtils {
namespace {

QString padded(int number, qsizetype width)
{
    return QString::number(number).rightJustified(width, '0');
}

QString offsetText(const QDateTime &local)
{
    const int minutes = local.offsetFromUtc() / 60;
    return (minutes < 0 ? '-' : '+') + padded(std::abs(minutes) / 60, 2) + ':'
           + padded(std::abs(minutes) % 60, 2);
}

QString fieldText(const QDateTime &local, QChar letter, qsizetype width)
{
    const QDate day = local.date();
    const int hour = local.time().hour();
    const bool byName = width > 2;
    const auto nameForm = width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    switch (letter.unicode()) {
    case 'Y':
        return byName ? padded(day.year(), 4) : padded(day.year() % 100, 2);
    case 'M':
        return byName ? QLocale::c().monthName(day.month(), nameForm) : padded(day.month(), width);
    case 'D':
        return padded(day.day(), width);
    case 'E':
        return byName ? QLocale::c().dayName(day.dayOfWeek(), nameForm)
                      : padded(day.dayOfWeek() % 7, width);
    case 'A':
        return hour < 12 ? "AM" : "PM";
    case 'J':
        return padded(hour, width);
    case 'H':
        return padded((hour + 23) % 24 + 1, width);
    case 'K':
        return padded(hour % 12, width);
    case 'L':
        return padded((hour + 11) % 12 + 1, width);
    case 'N':
        return padded(local.time().minute(), width);
    case 'S':
        return padded(local.time().second(), width);
    default:
        return QString(width, letter);
    }
}

QString format(const QDateTime &date, QStringView mask)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    const QStringView zone = u"TZD";
    QString text;
    while (!mask.isEmpty()) {
        if (mask.startsWith(zone)) {
            text += "GMT " + offsetText(local);
            mask = mask.sliced(zone.size());
            continue;
        }
        qsizetype width = 1;
        while (width < mask.size() && mask[width] == mask.front())
            ++width;
        text += fieldText(local, mask.front(), width);
        mask = mask.sliced(width);
    }
    return text;
}

/// The reading of the wall clock as a UTC time, whose days all have 24 hours.
QDateTime toWallClock(const QDateTime &date)
{
    const QDateTime local = date.toLocalTime();
    return {local.date(), local.time(), Qt::UTC};
}

QDateTime fromWallClock(const QDateTime &wall)
{
    const QDateTime local(wall.date(), wall.time());
    if (local.isValid())
        return local;
    // The hour that summer time skips reads as the one after it.
    const QDateTime later = wall.addSecs(3600);
    return {later.date(), later.time()};
}

int monthsIn(const QString &part)
{
    return part == YEAR ? 12 : part == MONTH ? 1 : 0;
}

qint64 millisecondsIn(const QString &part)
{
    static const QHash<QString, qint64> lengths = {
        {WEEK, 604'800'000}, {DAY_OF_MONTH, 86'400'000}, {HOURS, 3'600'000}, {MINUTES, 60'000},
        {SECONDS, 1000},     {MILLISECONDS, 1},
    };
    return lengths.value(part);
}

QDateTime addMonths(const QDateTime &wall, int months)
{
    const int daysAfterFirst = wall.date().day() - 1;
    return wall.addDays(-daysAfterFirst).addMonths(months).addDays(daysAfterFirst);
}

int wholeMonths(const QDateTime &from, const QDateTime &to)
{
    if (to < from)
        return -wholeMonths(to, from);
    const QDate first = from.date();
    const QDate last = to.date();
    const bool endsInPartMonth =
        std::pair(last.day(), to.time()) < std::pair(first.day(), from.time());
    return (last.year() - first.year()) * 12 + last.month() - first.month() - endsInPartMonth;
}

} // namespace

QString dateTimeToString(const QDateTime &date, const QString &mask)
{
    static const QRegularExpression allowed(R"((?i)\A(?:TZD|[YMDEAJHKLNS\W])*\z)");
    return format(date, mask.contains(allowed) ? mask : "MM/DD/YY L:NN A");
}

QString dateToString(const QDateTime &date, const QString &mask)
{
    static const QRegularExpression allowed(R"((?i)\A[YMDE\W]*\z)");
    return format(date, mask.contains(allowed) ? mask : SHORT_DATE_MASK);
}

QString timeToString(const QDateTime &date, const QString &mask)
{
    static const QRegularExpression allowed(R"((?i)\A(?:TZD|[AJHKLNS:\s])*\z)");
    return format(date, mask.contains(allowed) ? mask : SHORT_TIME_MASK);
}

QDate localDay(const QDateTime &date)
{
    return date.toLocalTime().date();
}

QString getTimeZoneDesignation(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    return "GMT" + (local.offsetFromUtc() == 0 ? ":00" : offsetText(local));
}

QDateTime dateAdd(const QString &part, qint64 amount, const QDateTime &date)
{
    if (const int months = monthsIn(part))
        return fromWallClock(addMonths(toWallClock(date), int(amount * months)));
    if (const qint64 length = millisecondsIn(part))
        return fromWallClock(toWallClock(date).addMSecs(amount * length));
    return date;
}

qint64 dateDiff(const QString &part, const QDateTime &first, const QDateTime &second)
{
    const QDateTime from = toWallClock(first);
    const QDateTime to = toWallClock(second);
    if (const int months = monthsIn(part))
        return wholeMonths(from, to) / months;
    if (const qint64 length = millisecondsIn(part))
        return qint64(std::floor(double(from.msecsTo(to)) / double(length)));
    return 0;
}

} // namespace brellix::DateUtils
