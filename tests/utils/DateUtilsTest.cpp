/*
 * Pins down how dates are written, read, shifted and compared, mostly by tables of inputs and
 * expected texts. Times without a zone are local, so the results depend on the TZ of the process:
 * the tests expect UTC+8, and the one that needs summer time switches the zone and puts it back.
 * The tests of DateFormatUtils also depend on the current time, which they take from a
 * TestPlatform's clock.
 */
#include "utils/DateUtils.h"

#include "platform/Texts.h"
#include "support/TestPlatform.h"
#include "utils/DateCalendar.h"
#include "utils/DateFormatUtils.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

#include <ctime>

namespace brellix::test {
namespace {

using namespace DateUtils;
using namespace DateFormatUtils;

// A text ending in Z is UTC, and one without a zone is local time.
QDateTime at(const char *isoText)
{
    return QDateTime::fromString(isoText, Qt::ISODate);
}

void setTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    // Makes the C library take up the changed variable.
    tzset();
}

TEST(DateUtils, WritesLocalTimeByAMaskOrItsFallback)
{
    // Eight hours ahead this is 00:05:09 on Tuesday, 7 March, so a mix-up with UTC would show in
    // the day as well as the hour.
    const QDateTime date = at("2000-03-06T16:05:09Z");
    // Midnight tells the four hour letters apart: J counts from 0 to 23, H from 1 to 24, K from 0
    // to 11 and L from 1 to 12. Lower-case yyyy is copied as it stands. The last mask is not
    // accepted and gives the short date and time.
    const std::pair<const char *, const char *> cases[] = {
        {"MM/DD JJ:NN", "03/07 00:05"},
        {"J H K L A", "0 24 0 12 AM"},
        {"E EE EEE EEEE", "2 02 Tue Tuesday"},
        {"YY M MMM MMMM D N S SS", "00 3 Mar March 7 5 9 09"},
        {LONG_TIME_MASK, "12:05:09 AM GMT +08:00"},
        {"YYYY年M月D日 yyyy", "2000年3月7日 yyyy"},
        {"YYYY-MM-DD T", "03/07/00 12:05 AM"},
    };
    for (const auto &[mask, text] : cases)
        EXPECT_EQ(dateTimeToString(date, mask), text);

    // An hour in a date mask brings the fallback, and so does JJ.NN for a time: 00:05 plus twelve
    // hours reads 12:05 PM.
    EXPECT_EQ(dateToString(date, "MM/DD JJ"), "03/07/00");
    EXPECT_EQ(timeToString(date.addSecs(12 * 3600), "JJ.NN"), "12:05 PM");
    EXPECT_EQ(issueTimeToString(date), "2000-03-07 00:05");
    EXPECT_EQ(issueTimeToString({}), "");
}

TEST(DateUtils, AddingCarriesOverAndDifferencesCountWholeUnits)
{
    // A day that the target month lacks runs on into the next: 31 February 2000 becomes 2 March,
    // as that February has 29 days.
    EXPECT_EQ(dateAdd(MONTH, -1, at("2000-03-31T08:05")), at("2000-03-02T08:05"));
    EXPECT_EQ(dateAdd(YEAR, -1, at("2000-02-29T08:05")), at("1999-03-01T08:05"));
    EXPECT_EQ(dateAdd(WEEK, 2, at("2000-12-25T08:05")), at("2001-01-08T08:05"));
    EXPECT_EQ(dateAdd(DAY_OF_WEEK, 2, at("2000-12-25T08:05")), at("2000-12-25T08:05"));
    // The fraction is rounded to minutes: 0.51 hours are 30.6 minutes, so 31.
    EXPECT_EQ(addHours(at("2000-03-07T23:00"), 1.51), at("2000-03-08T00:31"));
    EXPECT_EQ(getDateHour(at("2000-03-07T23:59"), "6"), at("2000-03-07T06:00"));
    EXPECT_FALSE(addDays({}, 1).isValid());

    const QDateTime start = at("2000-01-31T12:00");
    // One minute short of two months counts as one.
    EXPECT_EQ(dateDiff(MONTH, start, at("2000-03-31T11:59")), 1);
    // One day short of two years back gives -1, so years are cut towards zero. Days are not: in
    // the next check a single hour back is already -1.
    EXPECT_EQ(dateDiff(YEAR, at("2002-01-30T12:00"), start), -1);
    EXPECT_EQ(dateDiff(DAY_OF_MONTH, start, at("2000-01-31T11:00")), -1);
}

TEST(DateUtils, ArithmeticFollowsTheWallClockIntoSummerTime)
{
    // Reads the old zone before the next line replaces it, and restores it however the test ends.
    const auto restore = qScopeGuard([zone = qgetenv("TZ")] { setTimeZone(zone); });
    // UTC+1, with summer time from the last Sunday in March, which is 28 March in 2027, to the
    // last Sunday in October.
    setTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");

    EXPECT_EQ(addDays(at("2027-03-27T12:00"), 1), at("2027-03-28T12:00"));
    // 02:30 is skipped on the 28th, so the result moves on to 03:30.
    EXPECT_EQ(addDays(at("2027-03-27T02:30"), 1), at("2027-03-28T03:30"));
    // Only 23 hours pass between these two, but the clock face has moved by 24.
    EXPECT_EQ(dateDiff(HOURS, at("2027-03-27T12:00"), at("2027-03-28T12:00")), 24);
}

TEST(DateUtils, KnowsTheCalendar)
{
    const QDateTime february = at("2000-02-13T08:00");
    // A Sunday is 0, and 31 + 13 makes day 44. The week is not the ISO one, which would be 6.
    EXPECT_EQ(std::tuple(dayOfWeek(february), dayOfYear(february), weekOfYear(february)),
              std::tuple(0, 44, 7));
    EXPECT_EQ(totalDayOfWeekInMonth(TUESDAY, february), 5);
    EXPECT_EQ(dayOfWeekIterationOfMonth(2, SUNDAY, february), at("2000-02-13T00:00"));
    // This February has four Sundays, so asking for the fifth gives the last, the 27th.
    EXPECT_EQ(dayOfWeekIterationOfMonth(5, SUNDAY, february), at("2000-02-27T00:00"));
    EXPECT_EQ(dayOfWeekIterationOfMonth(LAST, TUESDAY, february), at("2000-02-29T00:00"));
    EXPECT_FALSE(dayOfWeekIterationOfMonth(1, "someday", february).isValid());
    // 1900 was no leap year, and a month that does not exist has 0 days.
    EXPECT_EQ(std::tuple(computeFinalDay(1900, 2), computeFinalDay(2000, 13)), std::tuple(28, 0));
}

TEST(DateUtils, ReadsADateOnlyWhenTheTextFitsTheMask)
{
    EXPECT_EQ(stringToDate("3-7-2000"), at("2000-03-07T00:00"));
    // Two-digit years turn at 70: 69 is read as 2069, 70 as 1970.
    EXPECT_EQ(stringToDate("690307", "YYMMDD"), at("2069-03-07T00:00"));
    EXPECT_EQ(stringToDate("03/07/70"), at("1970-03-07T00:00"));
    for (const char *bad : {"", "03072000", "03/07/2000 8:05", "02/30/2000"})
        EXPECT_FALSE(stringToDate(bad).isValid()) << bad;

    // isDate is more lenient than stringToDate and accepts a time after the date, but it refuses
    // days before 1970.
    EXPECT_TRUE(isDate("03/07/2000 8:05") && isDate("2000-03-07") && isDate("Mar 7, 2000"));
    EXPECT_FALSE(isDate("12/31/1969") || isDate("soon"));
}

TEST(DateFormatUtils, SaysLessOfADateTheNearerItIs)
{
    TestPlatform platform;
    platform.clock.setNow(at("2000-03-07T20:00"));
    Texts::setLocale(Texts::ENGLISH);
    const QDateTime today = at("2000-03-07T07:05");

    // Half a month counts as 15 days, from 7 March back to 21 February, and a year as 365, which
    // ends on 8 March 1999 because 29 February 2000 lies between. Both start at midnight, while a
    // whole month keeps the time of day. A unit of hours gives no date, hence the empty text.
    const std::pair<QString, const char *> cases[] = {
        {formatLastModifyTime(today), "Today 7:05"},
        {formatLastModifyTime(today.addDays(-1)), "03-06 7:05"},
        {formatLastModifyTime(today.addYears(-1)), "1999-03-07 07:05"},
        {formatBeginEndDate(today, today.addDays(2)), "7-9 Mar,2000"},
        {formatBeginEndDate(today, today.addMonths(1)), "7 Mar-7 Apr,2000"},
        {formatBeginEndDate(today, today.addYears(1)), "03/07/2000-03/07/2001"},
        {formatBeginEndDate({}, today), "03/07/2000"},
        {formatLODate(today, today.addSecs(60)), "Mar.7"},
        {formatLODate(today, today.addDays(2)), "Mar.7/Mar.9"},
        {issueTimeToString(calcPreviousNDay(1, MONTH)), "2000-02-07 20:00"},
        {issueTimeToString(calcPreviousNDay(0.5, MONTH)), "2000-02-21 00:00"},
        {issueTimeToString(calcPreviousNDay(1, YEAR)), "1999-03-08 00:00"},
        {issueTimeToString(calcPreviousNDay(1, HOURS)), ""},
        {getYearSelect().last().label, "1961"},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace brellix::test
