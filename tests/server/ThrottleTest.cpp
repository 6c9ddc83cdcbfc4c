/*
 * Checks how long Throttle makes password guesses wait, feeding it invented times so that nothing
 * sleeps. An attempt that is told 0s counts as a failure until succeed takes it back; one that is
 * told to wait is not counted. Failures add up both per account from one address and per address
 * over its accounts.
 */
#include "accounts/Throttle.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace brellix::server {
namespace {

Throttle::Clock::time_point at(std::chrono::seconds time)
{
    return Throttle::Clock::time_point(time);
}

TEST(ThrottleTest, EachFurtherWrongPasswordDoublesTheWaitForThatAccountFromThatAddressAlone)
{
    Throttle throttle({.freeForAccount = 3,
                       .freeForAddress = 100,
                       .firstDelay = 10s,
                       .longestDelay = 40s,
                       .memory = 1000s});
    const QString guesser = "192.0.2.7";
    // When each attempt with a wrong password is made, and what it is told.
    const struct
    {
        std::chrono::seconds time;
        std::chrono::seconds wait;
    } attempts[] = {{0s, 0s},   {0s, 0s},  {0s, 0s},  {0s, 10s}, {5s, 5s},   {10s, 0s},
                    {10s, 20s}, {30s, 0s}, {69s, 1s}, {70s, 0s}, {70s, 40s}, {110s, 0s}};
    // The fourth try at 0s is told 10s and a repeat at 5s the remaining 5s, so asking early does
    // not lengthen the wait. The tries let through at 10s, 30s and 70s lead to 20s, 40s and again
    // 40s, where longestDelay caps the doubling.
    for (const auto &[time, wait] : attempts)
        EXPECT_EQ(throttle.attempt(guesser, 7, at(time)), wait) << time.count();

    // The owner elsewhere, and the guesser's other accounts, go on as before.
    EXPECT_EQ(throttle.attempt("198.51.100.1", 7, at(110s)), 0s);
    EXPECT_EQ(throttle.attempt(guesser, 8, at(110s)), 0s);
    EXPECT_EQ(throttle.attempt(guesser, std::nullopt, at(110s)), 0s);

    // Without this, the attempt counted at 110s would put the next one off by 40s.
    throttle.succeed(guesser, 7);
    EXPECT_EQ(throttle.attempt(guesser, 7, at(110s)), 0s);
}

TEST(ThrottleTest, AnAddressThatSpreadsItsGuessesWaitsForEveryAccountAndNetworksCountWhole)
{
    Throttle throttle({.freeForAccount = 100, .freeForAddress = 4, .firstDelay = 10s});
    EXPECT_EQ(throttle.attempt("2001:db8:1:2::5", std::nullopt, at(0s)), 0s);
    EXPECT_EQ(throttle.attempt("2001:db8:1:2:ffff::9", 1, at(0s)), 0s);
    EXPECT_EQ(throttle.attempt("2001:db8:1:2::7", 2, at(0s)), 0s);
    // The wait runs from this latest attempt and ends at 11s, hence 10s left at 1s and 5s left at
    // 6s.
    EXPECT_EQ(throttle.attempt("2001:db8:1:2::8", 3, at(1s)), 0s);

    EXPECT_EQ(throttle.attempt("2001:db8:1:2::1", 9, at(1s)), 10s);
    EXPECT_EQ(throttle.attempt("2001:db8:1:2::1", std::nullopt, at(6s)), 5s);
    EXPECT_EQ(throttle.attempt("2001:db8:1:3::1", 9, at(1s)), 0s);

    for (int i = 0; i < 4; ++i)
        throttle.attempt("::ffff:10.0.0.1", std::nullopt, at(0s));
    // The IPv4-mapped form and the plain one are the same address, so its four free tries are
    // gone.
    EXPECT_EQ(throttle.attempt("10.0.0.1", std::nullopt, at(0s)), 10s);
    EXPECT_EQ(throttle.attempt("10.0.0.2", std::nullopt, at(0s)), 0s);
}

TEST(ThrottleTest, ARightPasswordTakesBackItsAttemptAndADayWithoutFailuresClearsTheRest)
{
    Throttle throttle({.freeForAccount = 2, .freeForAddress = 2, .firstDelay = 10s, .memory = 24h});
    throttle.attempt("192.0.2.7", 7, at(0s));
    throttle.succeed("192.0.2.7", 7);
    EXPECT_EQ(throttle.attempt("192.0.2.7", 8, at(0s)), 0s);
    EXPECT_EQ(throttle.attempt("192.0.2.7", 8, at(23h)), 0s);
    EXPECT_EQ(throttle.attempt("192.0.2.7", 8, at(23h)), 10s);
    // Exactly 24h after the latest failure, at 23h, the count starts afresh and two tries are free
    // again.
    EXPECT_EQ(throttle.attempt("192.0.2.7", 8, at(47h)), 0s);
    EXPECT_EQ(throttle.attempt("192.0.2.7", 8, at(47h)), 0s);
}

} // namespace
} // namespace brellix::server
