#include "dto/business/FaultTexts.h"
#include "support/BlockingClient.h"
#include "support/RealService.h"

#include <gmock/gmock.h>

#include <QJsonDocument>

using testing::HasSubstr;

namespace brellix::test {
namespace {

constexpr char PROXY[] = "127.0.0.2";
constexpr char HELD[] = "try again in";

class ProxyTest : public testing::Test
{
protected:
    /// What a sign-in from `peer` carrying `forwardedFor` is refused with; empty when it is let in.
    std::string signInFrom(const char *peer, const QString &forwardedFor, const QString &password)
    {
        BlockingClient client(service.baseUrl());
        client.localAddress = peer;
        client.forwardedFor = forwardedFor;
        const auto reply =
            client.call("globalservice", "mobileLogin", {user.email, password, "Test"});
        const auto answer = QJsonDocument::fromJson(reply.result.toString().toUtf8());
        if (answer["success"].toBool())
            return {};
        // Without a message in the reply the fault text is given, and failing that "no answer", so
        // that a failed call is not mistaken for a sign-in.
        return answer["errors"]["msg"]
            .toString(reply.faultText.value_or("no answer"))
            .toStdString();
    }

    /// Makes as many wrong guesses as cost nothing, so that the next is held.
    void guessUntilHeld(const char *peer, const QStringList &forwardedFor)
    {
        // Each guess must be refused for its password. A guess already held here would mean that
        // an earlier one was counted elsewhere.
        for (const QString &header : forwardedFor)
            EXPECT_EQ(signInFrom(peer, header, "guess"), FaultTexts::WRONG_PASSWORD)
                << header.toStdString();
    }

    RealService service{{"--proxy", PROXY}};
    const RealService::User user = service.registerUser();
};

TEST_F(ProxyTest, AClientNamedByAnyPeerButTheProxyIsIgnored)
{
    // Five names are given, but all five guesses count against the peer, so a sixth name does not
    // help. The same name through the proxy has a clean count.
    guessUntilHeld("127.0.0.3", {"192.0.2.1", "192.0.2.2", "192.0.2.3", "192.0.2.4", "192.0.2.5"});
    EXPECT_THAT(signInFrom("127.0.0.3", "192.0.2.6", user.password), HasSubstr(HELD));
    EXPECT_EQ(signInFrom(PROXY, "192.0.2.6", user.password), "");
}

TEST_F(ProxyTest, ThroughTheProxyEachClientCountsByTheEntryThatTheProxyAdded)
{
    // What stands before the last entry is the client's own word.
    guessUntilHeld(PROXY, {"192.0.2.66", "198.51.100.1, 192.0.2.66", "192.0.2.66",
                           "198.51.100.2,192.0.2.66", "192.0.2.66 "});
    EXPECT_THAT(signInFrom(PROXY, "192.0.2.66", user.password), HasSubstr(HELD));
    EXPECT_THAT(signInFrom(PROXY, "198.51.100.7, 192.0.2.66", user.password), HasSubstr(HELD));
    // With the entries swapped, the last one names a client that has made no guesses.
    EXPECT_EQ(signInFrom(PROXY, "192.0.2.66, 198.51.100.7", user.password), "");
    EXPECT_EQ(signInFrom("127.0.0.3", "", user.password), "");
}

TEST_F(ProxyTest, AMissingOrMalformedClientIsTakenForTheProxyItself)
{
    // The header is empty, a word, an address with a number above 255, a list with nothing after
    // its last comma, or an address with a port. All five add to one count.
    guessUntilHeld(PROXY, {"", "unknown", "192.0.2.300", "192.0.2.1,", "192.0.2.1:4711"});
    EXPECT_THAT(signInFrom(PROXY, "", user.password), HasSubstr(HELD));
    EXPECT_THAT(signInFrom(PROXY, "not an address", user.password), HasSubstr(HELD));
    // A valid IPv6 address is a client of its own.
    EXPECT_EQ(signInFrom(PROXY, "2001:db8::1", user.password), "");
}

} // namespace
} // namespace brellix::test
