/*
 * Checks what GClient takes over from a login and what it leaves alone. The user arrives as JSON
 * text inside the "msg" field of the reply, so LoginReply unpacks the outer layer and
 * initOperLoginData the inner one. GClient is a single shared instance, and each test therefore
 * makes a TestPlatform before it touches the client.
 */
#include "session/GClient.h"

#include "data/LocalDataManager.h"
#include "session/LoginReply.h"
#include "support/TestPlatform.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

// Wraps the user as a server would, as text under "msg", and skips LoginReply. The result tells
// whether the login was taken; tests that only need the state it leaves ignore it.
bool signIn(const QJsonObject &user)
{
    return GClient::getInstance().initOperLoginData(
        {{"msg", QString(QJsonDocument(user).toJson())}});
}

TEST(GClient, TakesTheUserFromALoginReply)
{
    const TestPlatform platform;
    const GClient &client = GClient::getInstance();
    // Types are mixed on purpose: the numeric operid must come out as text, and the text "1" of
    // disesti4mobile as the number 1.
    const LoginReply reply = LoginReply::parse(
        R"({"success":true,"data":{"msg":"{\"operid\":1234567,\"uuid\":\"token\",)"
        R"(\"userid\":\"ann@ship.example\",\"disesti4mobile\":\"1\",\"checkflag\":-1}"}})");

    ASSERT_TRUE(reply.success);
    ASSERT_TRUE(GClient::getInstance().initOperLoginData(reply.data));
    EXPECT_EQ(client.loginState, "1");
    EXPECT_EQ(client.currentOperID(), "1234567");
    EXPECT_EQ(client.userInfo.uuid, "token");
    EXPECT_EQ(client.userInfo.DisEstiTab, 1);
    EXPECT_FALSE(client.isCheckPass());

    // This user has no uuid, and the token of the previous one must go: a login replaces the user
    // and does not merge into it. The checkflag is 0 as text here and was -1 as a number before,
    // and neither passes.
    signIn({{"userid", platform.settings.DEMO_USER_ID}, {"checkflag", "0"}});
    EXPECT_EQ(client.userInfo.uuid, "");
    EXPECT_TRUE(client.isDemoUser());
    EXPECT_FALSE(client.isCheckPass());
}

TEST(GClient, KeepsTheSessionWhenALoginIsRefusedOrUnreadable)
{
    const TestPlatform platform;
    signIn({{"uuid", "token"}});

    // In turn: null, a number, empty text, JSON that is not an object, and an object cut off in
    // the middle.
    for (const QJsonValue &msg : QList<QJsonValue>{{}, 7, "", "[]", "{\"uuid\":"})
        EXPECT_FALSE(GClient::getInstance().initOperLoginData({{"msg", msg}}));
    EXPECT_EQ(GClient::getInstance().userInfo.uuid, "token");

    // The text "true" is not a success, and a message that is a number is not a refusal to show.
    for (const char *text : {"<html>", "[]", R"({"success":"true"})", R"({"errors":{"msg":1}})"}) {
        EXPECT_FALSE(LoginReply::parse(text).success) << text;
        EXPECT_FALSE(LoginReply::parse(text).refusal) << text;
    }
    EXPECT_EQ(LoginReply::parse(R"({"success":false,"errors":{"msg":"No"}})").refusal, "No");
}

TEST(GClient, PrefersTheChosenLanguageToThatOfTheAccount)
{
    const TestPlatform platform;
    GClient &client = GClient::getInstance();
    int changes = 0;
    QObject::connect(&client, &GClient::localeChanged, [&] { ++changes; });

    signIn({{"locale", "zh_CN"}});
    EXPECT_EQ(client.locale(), "zh_CN");

    // With a language chosen on the device, the account's en_US is passed over. As the language
    // stays what it was, localeChanged is not sent a second time.
    LocalDataManager::setLocale("zh_CN");
    signIn({{"locale", "en_US"}});
    EXPECT_EQ(client.locale(), "zh_CN");
    EXPECT_EQ(changes, 1);
}

TEST(GClient, OffersAnUpdateOnlyToANewerVersion)
{
    TestPlatform platform;
    // Parts compare as numbers from the left, so 1.10.0 is newer than 1.9.0, and 1.2.9 is not
    // newer than 1.3.0 for all its 9. A part that the installed version lacks does not count, as
    // with 1.2 and 1.2.1. The empty part of "1..4" is not taken as 0, which would make it older
    // than 1.2.3.
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"1.2.3", "1.2.4", true},  {"1.2.3", "1.3", true},    {"1.2.3", "1..4", true},
        {"1.9.0", "1.10.0", true}, {"1.2.3", "1.2.3", false}, {"1.2.3", "", false},
        {"1.2", "1.2.1", false},   {"2.0.5", "1.9.9", false}, {"1.3.0", "1.2.9", false},
        {"1.2.3", "x.9", false},
    };
    for (const auto &[installed, newest, expected] : cases) {
        platform.device.applicationVersion = installed;
        platform.restart();
        signIn({{"currentversion", newest}});
        EXPECT_EQ(GClient::getInstance().isNeedUpdate(), expected) << installed << " " << newest;
    }
}

} // namespace
} // namespace brellix::test
