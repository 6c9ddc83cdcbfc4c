/*
 * Checks how long session tokens live and which ones give way to new ones. The tests pass the time
 * into each call, so minutes go by without any waiting. Identifying a token also counts as using
 * it, so the order and times of these checks are part of each test.
 */
#include "accounts/Sessions.h"

#include "dto/business/FaultTexts.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace brellix::server {
namespace {

struct SessionsTest : testing::Test
{
    QString open(AccountId account, std::chrono::seconds time)
    {
        return sessions.open(account, Sessions::Clock::time_point(time));
    }

    /// The account's id, or the refusal.
    QString identify(const QString &token, std::chrono::seconds time)
    {
        const auto caller = sessions.identify(token, Sessions::Clock::time_point(time));
        const auto *refusal = std::get_if<Refusal>(&caller);
        return refusal ? refusal->text : QString::number(std::get<AccountId>(caller));
    }

    // Guests get half the idle time and two places in all, small enough to reach both limits in a
    // few steps.
    Sessions sessions{{.idle = 100s, .guestIdle = 50s, .guestCount = 2}};
};

TEST_F(SessionsTest, ATokenLivesForAsLongAsItIsUsed)
{
    const QString token = open(7, 0s);
    EXPECT_EQ(identify(token, 99s), "7");
    EXPECT_EQ(identify(token, 198s), "7");
    // The token was last used at 198, exactly 100 seconds before. Reaching the limit is already
    // too long.
    EXPECT_EQ(identify(token, 298s), FaultTexts::SESSION_TIMEOUT);
}

TEST_F(SessionsTest, ASignInDisplacesOnlyTheOlderOnesOfItsOwnAccount)
{
    const QString first = open(7, 0s);
    const QString stranger = open(8, 0s);
    const QString guest = open(GUEST, 0s);
    const QString second = open(7, 10s);
    // Two sessions of one account may stand side by side. The third, at 11, ends the first.
    EXPECT_EQ(identify(first, 10s), "7");

    open(7, 11s);
    // Guests share one account id, yet a new guest does not displace another in this way.
    open(GUEST, 11s);
    EXPECT_EQ(identify(first, 12s), FaultTexts::SIGNED_IN_ELSEWHERE);
    EXPECT_EQ(identify(second, 12s), "7");
    EXPECT_EQ(identify(stranger, 12s), "8");
    EXPECT_EQ(identify(guest, 12s), QString::number(GUEST));
}

TEST_F(SessionsTest, GuestsAreFewAndShortLivedAndTheLeastRecentlyUsedMakesRoom)
{
    const QString member = open(7, 0s);
    const QString first = open(GUEST, 0s);
    const QString second = open(GUEST, 1s);
    // This use at 2 leaves the second guest, opened at 1, as the least recently used, so the third
    // guest takes its place.
    EXPECT_EQ(identify(first, 2s), QString::number(GUEST));

    const QString third = open(GUEST, 3s);
    EXPECT_EQ(identify(second, 4s), FaultTexts::SESSION_TIMEOUT);
    EXPECT_EQ(identify(first, 4s), QString::number(GUEST));
    // The third guest has been idle from 3 to 53, exactly its 50 seconds, while the member may
    // stay idle for 100.
    EXPECT_EQ(identify(third, 53s), FaultTexts::SESSION_TIMEOUT);
    EXPECT_EQ(identify(member, 53s), "7");
}

} // namespace
} // namespace brellix::server
