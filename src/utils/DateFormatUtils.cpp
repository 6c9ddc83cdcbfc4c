#include "utils/DateFormatUtils.h"

#include "platform/Platform.h"
#include "platform/Texts.h"

#include <QHash>

namespace brellix::DateFormatUtils {
namespace {

using DateUtils::dateTimeToString;
using DateUtils::dateToString;
using DateUtils::localDay;

constexpr char ISSUE_TIME_MASK[] = "YYYY-MM-DD JJ:NN";

QDate today()
{
    return localDay(Platform::clock().now());
}

QString formatByAge(const QDateTime &date, const char *thisYearMask, const char *otherYearMask)
{
    if (localDay(date) == today())
        return dateTimeToString(date, "J:NN");
    return dateTimeToString(date,
                            localDay(date).year() == today().year() ? thisYearMask : otherYearMask);
}

bool spansDays(const QDateTime &first, const QDateTime &second)
{
    return first.isValid() && second.isValid() && localDay(first) != localDay(second);
}

} // namespace

QString issueTimeToString(const QDateTime &date)
{
    return dateTimeToString(date, ISSUE_TIME_MASK);
}

QString formatLastModifyTime(const QDateTime &date)
{
    const QString text = formatByAge(date, "MM-DD J:NN", ISSUE_TIME_MASK);
    return localDay(date) == today() ? Texts::get("today") + text : text;
}

QString formatIssueTime(const QDateTime &date)
{
    return formatByAge(date, "YYYY-MM-DD J:NN", "MM/DD/YYYY J:NN");
}

QString formatFavDate(const QDateTime &date)
{
    return formatByAge(date, "MMM D", "YYYY-MM-DD");
}

QString formatBeginEndDate(const QDateTime &begin, const QDateTime &end)
{
    if (!spansDays(begin, end))
        return dateToString(begin.isValid() ? begin : end);
    if (localDay(begin).year() != localDay(end).year())
        return dateToString(begin) + '-' + dateToString(end);
    const bool sameMonth = localDay(begin).month() == localDay(end).month();
    return dateToString(begin, sameMonth ? "D" : "D MMM") + '-' + dateToString(end, "D MMM,YYYY");
}

QString formatLODate(const QDateTime &first, const QDateTime &second)
{
    const QString mask = "MMM.D";
    if (!spansDays(first, second))
        return dateToString(first.isValid() ? first : second, mask);
    return dateToString(first, mask) + '/' + dateToString(second, mask);
}

QString formatOfferDate(const QDateTime &date)
{
    return dateToString(date, DateUtils::MEDIUM_DATE_MASK);
}

QDateTime calcPreviousNDay(double count, const QString &part)
{
    if (part == MONTH && count >= 1)
        return DateUtils::dateAdd(MONTH, -qint64(count), Platform::clock().now());
    static const QHash<QString, int> days = {
        {YEAR, 365}, {MONTH, 30}, {WEEK, 7}, {DAY_OF_MONTH, 1}};
    if (!days.contains(part))
        return {};
    return today().addDays(-qRound64(count * days[part])).startOfDay();
}

QList<Choice> getYearSelect()
{
    QList<Choice> years;
    for (int year = today().year(); years.size() < 40; --year)
        years.append({year, QString::number(year)});
    return years;
}

QList<Choice> getPostedWithin(const QString &flag)
{
    QList<Choice> periods = {{1, "1 day"},    {3, "3 days"},    {7, "1 week"},  {14, "2 weeks"},
                             {30, "1 month"}, {90, "3 months"}, {365, "1 year"}};
    if (flag == "1")
        periods.append({999'999'999, "All"});
    return periods;
}

} // namespace brellix::DateFormatUtils
