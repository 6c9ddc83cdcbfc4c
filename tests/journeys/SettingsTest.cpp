/*
 * Checks that choices on the settings screen take effect, are stored and reach the service. The
 * journeys tap through the screen, then compare shown texts with the state in DataUtils,
 * LocalDataManager and GClient. Where a choice has to survive a restart, one lambda holds the same
 * expectations before and after a second user.start(). The last test needs no journey: it writes
 * stored values and asks a new RouteListView for the resulting string.
 */
#include "data/LocalDataManager.h"
#include "session/GClient.h"
#include "support/LoginReplies.h"
#include "support/VoyageSteps.h"
#include "views/distance/RouteListView.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

namespace brellix::test {
namespace {

TEST_P(EveryPhone, TheDefaultsHoldForNewVoyagesAndSurviveARestart)
{
    Journey user(GetParam());
    user.startSignedIn();
    user.openMenuItem("menuSetting");
    user.screenshot("settings");
    EXPECT_EQ(user.text("SettingView/username"), "Annabel");
    EXPECT_FALSE(user.property("updateLabel", "enabled").toBool());

    user.tap("SettingView/speedSpinner");
    // The second list gives hundredths of a knot: 14 and 2 make 14.02, not 14.2.
    user.tapText("wholeList/spinnerRow", "14");
    user.tapText("partList/spinnerRow", "2");
    user.screenshot("settings-speed");
    user.tap("SettingView/speedSpinner");
    user.tap("Route");
    user.tapText("routeChoice", "Suez Canal");
    user.tapText("routeChoice", Texts::get("aslRule"));
    user.screenshot("settings-passages");
    user.tap("Route");
    user.tap("tab1");
    // The voyage already open keeps its speed; the new default applies once clearBtn has begun
    // another.
    EXPECT_EQ(DataUtils::getInstance().speed, 12);
    // With nothing stored the string has seven codes, as the last test shows. The two taps add -1
    // and 23048, each at its fixed place and not at the end.
    EXPECT_EQ(LocalDataManager::getGlobalData("excRouteStr"),
              "-1,-2,19665,53829,13567,25091,23048,22445,61705");

    // Expects an empty voyage, which clearBtn provides the first time and the restart the second.
    const auto expectDefaults = [&user] {
        pickPorts(user, {"Rotterdam", "Singapore"});
        calculate(user);
        const DataUtils &voyage = DataUtils::getInstance();
        EXPECT_THAT(voyage.excRouteStr.split(','), testing::IsSupersetOf({"-1", "-2", "23048"}));
        // The way through Suez is far shorter than 11,000 miles, so this distance shows that the
        // excluded canal was avoided.
        EXPECT_GT(voyage.ttlDistance, 11'000);
        // Distance over speed gives hours, and 24 turns them into days: 11,000 miles at 14.02
        // knots take about 32.7 days.
        EXPECT_NEAR(voyage.ttlSeaTime, voyage.ttlDistance / 14.02 / 24, 0.01);
    };
    user.tap("clearBtn");
    expectDefaults();
    user.start();
    expectDefaults();

    user.openMenuItem("menuSetting");
    EXPECT_TRUE(user.text("SettingView/speedSpinner").contains("14.02"));
    user.tap("Route");
    EXPECT_THAT(user.findAll("routeChoice/iconBox"), SizeIs(12));
}

TEST(Settings, TheLanguageAndTheAdvertSwitchActAtOnceAndSurviveARestart)
{
    Journey user;
    user.startSignedIn();
    user.openMenuItem("menuSetting");
    user.tap("langSwitch");
    user.tap("adSwitch");

    // Needs the settings screen to be open, hence the menu tap after the restart. With the switch
    // at "Close" the advert still appears on reactivation, but is gone a second later.
    const auto expectChoices = [&user] {
        EXPECT_EQ(user.text("topTitle"), "设置");
        EXPECT_EQ(user.text("SettingView/speedSpinner"), "航速 12.00节");
        EXPECT_EQ(user.text("updateLabel"), "已是最新版本");
        EXPECT_EQ(user.text("langSwitch"), "中文");
        EXPECT_EQ(user.text("adSwitch"), "Close");
        user.reactivate();
        EXPECT_TRUE(user.shows("adGroup"));
        user.advance(1s);
        EXPECT_FALSE(user.shows("adGroup"));
    };
    expectChoices();
    user.start();
    user.openMenuItem("menuSetting");
    expectChoices();
    EXPECT_EQ(GClient::getInstance().userInfo.Locale, Texts::CHINESE);

    user.openMenuItem("loginBtn");
    user.tap("btnGuestSign");
    user.openMenuItem("menuSetting");
    user.tap("adSwitch");
    EXPECT_EQ(user.text("adSwitch"), "Close");
}

TEST(Settings, TheLanguageIsSentAgainAfterOneSilentSignIn)
{
    ScriptedService service;
    // The fault answers the repeated call as well, so a client that signed in after each timeout
    // would go beyond one sign-in and two calls.
    service.on("InParamOPChangeLocale", Fault{"Session timeout"});
    Journey user(service);
    user.startSignedIn();
    user.openMenuItem("menuSetting");
    // Drops the calls made while starting, so that the counts below cover the language change
    // alone.
    service.forgetCalls();
    service.hold("mobileLogin");
    user.tap("langSwitch");
    user.tap("tab1");
    // The reply still names English, and arrives after the user has left the screen. The newer
    // choice must win, both in the repeated call and in the client.
    service.answer("mobileLogin", loginReply("ann@example.com", {{"locale", Texts::ENGLISH}}));

    EXPECT_THAT(service.calls("mobileLogin"), SizeIs(1));
    EXPECT_THAT(service.calls("InParamOPChangeLocale"), SizeIs(2));
    const ServiceCall repeat = service.lastCall("InParamOPChangeLocale");
    EXPECT_EQ(repeat.field("OperID"), "id-ann@example.com");
    EXPECT_EQ(repeat.field("PrimaryLanguage"), Texts::CHINESE);
    EXPECT_TRUE(GClient::getInstance().isChinese());
    EXPECT_THAT(user.messages(), SizeIs(0));
}

TEST(Settings, AnOldVersionLeadsToTheDownloadPage)
{
    Journey user;
    // The first journey finds updateLabel disabled; a version this old makes it lead to the
    // download page.
    user.platform().device.applicationVersion = "0.0.1";
    user.startSignedIn();
    user.openMenuItem("menuSetting");
    user.screenshot("settings-update");
    EXPECT_EQ(user.text("currVersionBox"), "0.0.1");
    user.tap("updateLabel");
    EXPECT_THAT(
        user.platform().openedUrls,
        ElementsAre(QUrl(user.service().baseUrl() + "/pages/download_quobel_distance.html")));
}

TEST(RoutePreferences, AStoredTapWinsOverTheStoredStringWhoseCodesAreReadWhole)
{
    TestPlatform platform;
    // Nothing is stored yet, so this is the built-in selection.
    EXPECT_EQ(RouteListView().getRouteListStr(), "-2,19665,53829,13567,25091,22445,61705");

    // The string excludes four codes. The stored true takes 13567 out again and the stored false
    // adds 233, which leaves -1, 19665, 1127 and 233, in the order of the list and not of the
    // string. A shorter code that is merely part of 1127 must not count as excluded.
    LocalDataManager::saveGlobalData("excRouteStr", "13567,1127,19665,-1");
    LocalDataManager::saveGlobalData("RG13567", true);
    LocalDataManager::saveGlobalData("RG233", false);
    EXPECT_EQ(RouteListView().getRouteListStr(), "-1,19665,1127,233");
}

} // namespace
} // namespace brellix::test
