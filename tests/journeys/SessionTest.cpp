/*
 * Drives sign-in, expiry, logout and repeated calls through a Journey and checks what the user is
 * left with: messages, the active view, the menu and the stored password. The first three journeys
 * restart their service with options to make a session end. The later ones hand the Journey a
 * ScriptedService, where the test decides when a sign-in is answered, so replies can overlap or
 * come after a screen has gone. Client state sits in singletons such as GClient and DataUtils,
 * which the tests read directly.
 */
#include "data/LocalDataManager.h"
#include "localdb/PortDbService.h"
#include "localdb/SQLService.h"
#include "session/GClient.h"
#include "support/Journey.h"
#include "support/LoginReplies.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace brellix::test {
namespace {

// Needs a loaded port list, because first() and last() require a non-empty one; the callers sign
// in before they use it.
void askForDistance()
{
    const QList<PortItem> &ports = PortDbService::getInstance().portArr();
    DataUtils &voyage = DataUtils::getInstance();
    for (const PortItem &port : {ports.first(), ports.last()})
        voyage.appendPort({.PortID = port.data, .PortName = port.label});
    voyage.getDistance();
}

TEST(Session, AnExpiredTokenSignsInAgainAndRepeatsTheCall)
{
    Journey user;
    user.startSignedIn();
    // A copy, because the silent sign-in replaces the uuid in userInfo and the last check compares
    // the two.
    const QString expired = GClient::getInstance().userInfo.uuid;
    user.service().restart();

    askForDistance();
    EXPECT_THAT(user.messages(), IsEmpty());
    EXPECT_GT(DataUtils::getInstance().ttlDistance, 0);
    EXPECT_NE(GClient::getInstance().userInfo.uuid, expired);
}

TEST(Session, TokensThatKeepExpiringEndInAMessageNotInALoop)
{
    Journey user;
    user.startSignedIn();
    // With this option the token from the silent sign-in is no better than the one before, so the
    // repeated call fails too. One message must then end the attempt.
    user.service().restart({"--session-idle", "0"});

    askForDistance();
    EXPECT_THAT(user.messages(),
                ElementsAre("Failed to connect with server. Please try again later."));
}

TEST_P(EveryPhone, ASignInElsewhereLogsOutWithTheNotice)
{
    Journey user(GetParam());
    // Comes before the sign-in, because a restart afterwards would end the session by itself, as
    // in the first journey, and hide the effect of the other sign-in.
    user.service().restart({"--sign-in-grace", "0"});
    user.startSignedIn();
    user.service().signInElsewhere({});

    askForDistance();
    EXPECT_EQ(user.activeView(), "LoginView");
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("errorTip2")));
    user.screenshot("signed-in-elsewhere");
    user.advance(5s);
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST(Session, ALogoutClosesTheMenu)
{
    ScriptedService service;
    Journey user(service);
    user.startSignedIn();
    user.tap("tab0");
    ASSERT_TRUE(user.shows("slideMenu"));

    user.app().loginOut(true);
    EXPECT_FALSE(user.shows("slideMenu"));
}

TEST(Session, FailedSilentSignInsOpenOneLoginScreenAndDropTheirCalls)
{
    ScriptedService service;
    Journey user(service);
    user.startSignedIn();
    // Held only after the normal sign-in is through; from here each silent sign-in waits until the
    // test answers it.
    service.hold("mobileLogin");

    // A refusal, a fault, a reply of the wrong kind, and one that claims success while its data
    // holds nothing but a msg. The success flag alone is therefore not enough to accept a reply.
    const Answer failures[] = {loginRefusal("Password Error"), Fault{"Down"}, QVariant("<html>"),
                               QVariant(R"({"success": true, "data": {"msg": "?"}})")};
    // Each failure comes twice over a freshly pushed screen. The second finds the login screen
    // already open, and the single view above the first shows that neither it nor an earlier round
    // has stacked another.
    for (const Answer &failure : failures) {
        user.app().pushView(ScreenId::Distance);
        for (int call = 0; call < 2; ++call) {
            user.app().defaultSignIn([] { ADD_FAILURE() << "The call was repeated."; });
            service.answer("mobileLogin", failure);
        }
        EXPECT_EQ(user.activeView(), "LoginView");
        EXPECT_THAT(user.app().navigator()->viewNav()->viewsAboveFirst(), SizeIs(1));
    }
    EXPECT_THAT(user.messages(), IsEmpty());
    // Even a refused password stays stored after silent failures.
    EXPECT_EQ(LocalDataManager::getPwdCookie(), RealService::User().password);
}

TEST(Session, AScreenOutlivesItsPopUntilItHasRepeatedItsCall)
{
    ScriptedService service;
    Journey user(service);
    user.startSignedIn();
    service.hold("mobileLogin");
    user.openMenuItem("menuSetting");
    // A QPointer turns null when its object is destroyed, so it watches the screen without keeping
    // it alive.
    const QPointer screen = user.app().navigator()->viewNav()->activeView();

    bool repeated = false;
    // Two sign-ins are under way at once. The first answer already brings back the distance
    // screen, but the settings screen must live on until the second answer runs the callback,
    // which notes whether it still exists.
    user.app().defaultSignIn();
    user.app().defaultSignIn([&] { repeated = screen != nullptr; });
    service.answer("mobileLogin", loginReply("ann"));
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    EXPECT_FALSE(user.shows("topGroup"));
    service.answer("mobileLogin", loginReply("ann"));
    user.settle();
    EXPECT_TRUE(repeated);
    EXPECT_FALSE(screen);
}

TEST(Session, ThePortsAreReadAgainTwoMinutesAfterASignInThatRepeatsACall)
{
    ScriptedService service;
    Journey user(service);
    user.startSignedIn();
    // The reference follows the list when it is read again, while the size is kept as a number for
    // comparison.
    const QList<PortItem> &ports = PortDbService::getInstance().portArr();
    const qsizetype before = ports.size();
    SQLService::getInstance().execute(
        "DELETE FROM portinfo WHERE rowid IN (SELECT MIN(rowid) FROM portinfo)", {}, {});
    user.advance(1h);

    user.app().defaultSignIn([] {});
    // The deleted row goes unnoticed through the hour and until one millisecond short of two
    // minutes, so the reading that drops it belongs to the second sign-in.
    user.advance(2min - 1ms);
    EXPECT_THAT(ports, SizeIs(before));
    user.advance(1ms);
    EXPECT_THAT(ports, SizeIs(before - 1));
}

TEST(Session, RepliesThatComeAfterTheirScreensHaveGoneHarmNothing)
{
    ScriptedService service;
    Journey user(service);
    user.start();
    // The sign-in, the e-mail check and the Sponsor screen's list stay unanswered until the
    // distance screen lies on top; their late replies must not change the active view.
    user.signIn({});
    user.tap("btnSignin");
    user.fill("emailBox", "bo@example.com");
    user.press(Qt::Key_Tab);
    user.app().pushView(ScreenId::Sponsor);
    user.app().pushView(ScreenId::Distance);

    service.answer("mobileLogin", loginRefusal("Password Error"));
    service.answer("InParamOPUserEmailCheck", QVariant(1));
    service.answer("getAdShowedList", QVariant(QVariantList{QVariantMap{{"id", 1}}}));
    user.advance(1min);
    EXPECT_EQ(user.activeView(), "DistanceEstView");

    // Nor does a run that ends with a sign-in under way, and a screen waiting for it.
    user.app().pushView(ScreenId::Sponsor);
    user.app().defaultSignIn([] {});
    user.launch();
}

} // namespace
} // namespace brellix::test
