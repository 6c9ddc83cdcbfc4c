/*
 * Checks how the app moves between screens, and what it waits for at startup before it signs in.
 * The tests act through a Journey, mostly by tapping named items, and compare the active view, the
 * tab state and the visible texts; some call the navigator or the keypad host directly. The
 * startup tests put stored settings or credentials in place before calling start(), because
 * starting is what reads them and may send mobileLogin.
 */
#include "data/LocalDataManager.h"
#include "support/Journey.h"
#include "support/LoginReplies.h"

#include <QDir>

using testing::SizeIs;

namespace brellix::test {
namespace {

DistanceViewState stateOf(Journey &user)
{
    // Settling first lets the preceding tap take effect before the state is read.
    user.settle();
    return user.app().navigator()->viewNav()->firstView()->currentState();
}

TEST(Navigation, TheTabsOpenOneByOneAndTheGuestStartsOnTheMap)
{
    Journey user;
    user.startSignedIn();
    // tab2 has not been opened yet, so tapping tab3 leaves the state at Default. The loop below
    // reaches the same tab because it goes through them in order.
    user.tap("tab3");
    EXPECT_EQ(stateOf(user), DistanceViewState::Default);

    using enum DistanceViewState;
    int tab = 0;
    for (const DistanceViewState state : {Default, PortRotation, Cargo, Bunker, Report}) {
        user.tap(QString("tab%1").arg(++tab));
        EXPECT_EQ(stateOf(user), state);
        EXPECT_EQ(user.property("topBar", "selectedIndex"), tab);
    }

    user.openMenuItem("menuSetting");
    // On the settings screen tab2 has no effect, whereas tab1 returns to the first view, which
    // still has the Report state it was left in.
    user.tap("tab2");
    EXPECT_EQ(user.activeView(), "SettingView");
    user.tap("tab1");
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    EXPECT_EQ(stateOf(user), Report);

    user.openMenuItem("loginBtn");
    user.tap("btnGuestSign");
    EXPECT_EQ(stateOf(user), Default);
}

TEST(Navigation, TheTitleFollowsTheScreenAndTheLanguage)
{
    Journey user;
    user.startSignedIn();
    user.openMenuItem("menuSponsor");
    user.app().navigator()->showCloseAdBtn();
    EXPECT_TRUE(user.shows("closeAdBtn"));
    user.openMenuItem("menuHistory");
    EXPECT_EQ(user.text("topTitle"), "Saved estimates");
    EXPECT_FALSE(user.shows("closeAdBtn"));
    user.openMenuItem("menuSetting");
    // Three menu screens were opened in a row, yet one view lies above the first: a menu screen
    // replaces its predecessor instead of stacking on it.
    EXPECT_THAT(user.app().navigator()->viewNav()->viewsAboveFirst(), SizeIs(1));

    user.app().initLocale(Texts::CHINESE);
    EXPECT_EQ(user.text("topTitle"), "设置");
    user.tap("tab0");
    EXPECT_EQ(user.text("menuHelp"), "帮助");
    EXPECT_EQ(user.text("loginBtn"), "退出登录");

    user.tap("menuHelp");
    EXPECT_THAT(user.platform().openedUrls, SizeIs(1));
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    EXPECT_FALSE(user.shows("topGroup"));

    user.openMenuItem("menuSponsor");
    user.tap("tab0");
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    EXPECT_FALSE(user.shows("topGroup"));
}

TEST(Navigation, EachItemOfTheMenuLeadsToItsScreen)
{
    // menuHelp expects the Distance screen, since it opens a URL through the platform and leaves
    // the first view active. That accounts for the single opened URL at the end.
    const std::pair<const char *, ScreenId> items[] = {
        {"menuHistory", ScreenId::Record},  {"menuSetting", ScreenId::Setting},
        {"menuSponsor", ScreenId::Sponsor}, {"menuDistance", ScreenId::Distance},
        {"menuHelp", ScreenId::Distance},
    };
    ScriptedService service;
    Journey user(service);
    user.startSignedIn();
    for (const auto &[item, screen] : items) {
        user.openMenuItem(item);
        EXPECT_EQ(user.app().navigator()->viewNav()->activeView()->screen(), screen) << item;
        EXPECT_TRUE(user.shows(screenName(screen))) << item;
    }
    EXPECT_THAT(user.platform().openedUrls, SizeIs(1));
}

TEST(Navigation, ATapBesideTheMenuClosesItAndReachesTheScreen)
{
    for (const bool usesTouch : {false, true}) {
        ScriptedService service;
        Journey user(service);
        user.usesTouch = usesTouch;
        user.startSignedIn();
        user.tap("tab0");
        // The open menu pushes the view to the right by 336, so the field's bounds have to be read
        // now, while it is shifted, for the tap to land inside it. The typed text then proves that
        // the same tap also gave the field focus.
        EXPECT_EQ(user.bounds("viewNav").left(), 336);
        user.tapAt(user.bounds("portCbx").topLeft().toPoint() + QPoint(20, 20));
        EXPECT_FALSE(user.shows("slideMenu"));
        user.type("Ro");
        EXPECT_EQ(user.text("portCbx"), "Ro");
    }
}

TEST(Navigation, TheKeypadHasItsRoomExactlyWhileItIsOpen)
{
    ScriptedService service;
    Journey user(service, {.screen = "1080x1600@420"});
    user.startSignedIn();
    KeypadHost &host = *user.app().keypadHost();
    NumberInput first;
    NumberInput second;

    host.showNumberKeyboard(first);
    user.settle();
    // second takes over without a hide in between, and first has to stop editing. The keypad is
    // 480 high and ends at the screen's 1600, so the view above it must end at 1120.
    host.showNumberKeyboard(second);
    EXPECT_EQ(user.bounds("numberKeyboard"), QRectF(0, 1120, 1080, 480));
    EXPECT_EQ(user.bounds("viewNav").bottom(), 1120);
    EXPECT_TRUE(second.isEditing() && !first.isEditing());

    user.tap("tab1");
    EXPECT_FALSE(user.shows("numberKeyboard") || second.isEditing());

    // Hidden again before the frame in which it would have opened.
    host.showNumberKeyboard(first);
    host.hideNumberKeyboard();
    EXPECT_FALSE(user.shows("numberKeyboard"));
    EXPECT_EQ(user.bounds("viewNav").bottom(), 1600);
}

TEST(Startup, FallsBackToEnglishAndAsksForAMissingPassword)
{
    ScriptedService service;
    Journey user(service, {.locale = "fr_FR"});
    LocalDataManager::saveUserAndPwd("ann@example.com", "");
    user.start();
    EXPECT_EQ(user.text("btnSign"), "Sign in");
    EXPECT_EQ(LocalDataManager::getLocale(), Texts::ENGLISH);
    EXPECT_THAT(service.calls("mobileLogin"), SizeIs(0));
}

TEST(Startup, SignsInOnlyOnceTheKeychainHasAnswered)
{
    ScriptedService service;
    Journey user(service);
    service.on("mobileLogin", loginReply("ann"));
    LocalDataManager::saveUserAndPwd("ann", "secret");
    // While held, the credential store gives no answer, so start() has to wait; the release must
    // then lead to exactly one sign-in.
    user.platform().credentials.hold();
    user.start();
    EXPECT_THAT(service.calls("mobileLogin"), SizeIs(0));

    user.platform().credentials.release();
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    ASSERT_THAT(service.calls("mobileLogin"), SizeIs(1));
}

TEST(Startup, TakesTheAccountsLanguageWhenNoneCanBeStored)
{
    ScriptedService service;
    Journey user(service);
    const QString store = Platform::storagePath("global.json");
    // A directory in place of the file makes the settings impossible to write, so the account's
    // language has to take effect without being stored. remove() returns false for a missing file,
    // so the assertion also requires the file to be there already.
    ASSERT_TRUE(QFile::remove(store) && QDir().mkdir(store));
    service.on("mobileLogin", loginReply("ann", {{"locale", Texts::CHINESE}}));
    LocalDataManager::saveUserAndPwd("ann", "secret");
    user.start();
    EXPECT_EQ(Texts::get("settingTitle"), "设置");
}

} // namespace
} // namespace brellix::test
