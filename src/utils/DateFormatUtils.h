#pragma once

#include "utils/DateUtils.h"

#include <QList>

/// Ready-made date texts. "Today" and "this year" are those of the platform's clock.
namespace brellix::DateFormatUtils {

using DateUtils::DAY_OF_MONTH;
using DateUtils::MONTH;
using DateUtils::WEEK;
using DateUtils::YEAR;

/// "2000-03-07 08:05"
QString issueTimeToString(const QDateTime &date);

/// "Today 8:05", this year "03-07 8:05", else "2000-03-07 08:05".
QString formatLastModifyTime(const QDateTime &date);
/// Today "8:05", this year "2000-03-07 8:05", else "03/07/2000 8:05".
QString formatIssueTime(const QDateTime &date);
/// Today "8:05", this year "Mar 7", else "2000-03-07".
QString formatFavDate(const QDateTime &date);

/// A span that says only once what its ends share: "7-9 Mar,2000", "7 Mar-9 Apr,2000".
QString formatBeginEndDate(const QDateTime &begin, const QDateTime &end);
/// "Mar.7/Mar.9"
QString formatLODate(const QDateTime &first, const QDateTime &second);
/// "Mar 7, 2000"
QString formatOfferDate(const QDateTime &date);

/// The start of the day that lies `count` years, weeks or days back. Whole months keep the time of
/// day, and less than one counts in months of 30 days. Absent for any other part.
QDateTime calcPreviousNDay(double count, const QString &part = DAY_OF_MONTH);

struct Choice
{
    int data = 0;
    QString label;
};

/// Forty years, from this one downwards.
QList<Choice> getYearSelect();
/// Periods from a day to a year, in days; the flag "1" adds "All".
QList<Choice> getPostedWithin(const QString &flag = {});

} // namespace brellix::DateFormatUtils
