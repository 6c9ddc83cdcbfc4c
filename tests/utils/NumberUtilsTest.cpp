/*
 * Runs tables of worked values through the number helpers and compares the results exactly, since
 * a tolerance would hide the last-digit errors these tests look for. Rounding, plain text and
 * percentages are each checked in both directions where a way back exists.
 */
#include "utils/NumberUtils.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brellix::test {
namespace {

using namespace NumberUtils;

TEST(NumberUtils, RoundsOnTheExactValueAndTiesAwayFromZero)
{
    // The stored double decides, not the digits typed: 1.005 is held slightly below itself and
    // gives 1.00, while 2.345 is held slightly above and gives 2.35. 0.125 is held exactly, so it
    // is a true tie and moves away from zero.
    const std::tuple<double, int, const char *> cases[] = {
        {1.005, 2, "1.00"},
        {2.345, 2, "2.35"},
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {0.375, 2, "0.38"},
        {0.25, 1, "0.3"},
        {2.5, 0, "3"},
        {-0.5, 0, "-1"},
        {-0.004, 2, "0.00"},
        {qQNaN(), 2, "0.00"},
        {999.999, 2, "1000.00"},
        {-1e21, 2, "-1e+21"},
        {999'999'999.625, 2, "999999999.63"},
    };
    for (const auto &[value, decimals, text] : cases) {
        EXPECT_EQ(toFixed(value, decimals), text);
        EXPECT_EQ(NumberUtils::round(value, decimals), QString(text).toDouble()) << text;
    }
    // Negative zero compares equal to zero, so the loop above can't notice a lost sign check.
    EXPECT_FALSE(std::signbit(NumberUtils::round(-0.004, 2)));
    EXPECT_EQ(NumberUtils::round(qInf(), 2), qInf());
    EXPECT_EQ(std::tuple(up(1.01), up(-1.9), up(qQNaN())), std::tuple(2, -1, 0));
}

TEST(NumberUtils, WritesTheShortestTextThatReadsBack)
{
    const std::pair<double, const char *> cases[] = {
        {-0.0, "0"},
        {-5, "-5"},
        {3'000'000, "3000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-6, "0.000001"},
        {1.5e-7, "1.5e-7"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(toText(value), text);
        EXPECT_EQ(parse(QString(text)), value) << text;
    }
}

TEST(NumberUtils, EveryRateComesBackAsItWasTyped)
{
    for (int thousandths = 0; thousandths <= 100'000; ++thousandths) {
        const double typed = thousandths / 1000.0;
        // An assertion stops at the first bad rate instead of reporting up to 100,001 of them.
        ASSERT_EQ(toPercent(fromPercent(typed)), typed);
        // A document may hold the plain quotient.
        ASSERT_EQ(toPercent(typed / 100), typed);
    }
    EXPECT_EQ(fromPercent(1.1), 0.011);
}

} // namespace
} // namespace brellix::test
