#include "data/LocalDataManager.h"
#include "session/GClient.h"
#include "support/Journey.h"
#include "support/VoyageSteps.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace brellix::test {
namespace {

void leafThroughIntroduction(Journey &user)
{
    user.swipe("introGroup", 1);
    QImage previous;
    for (int page = 1; page <= 4; ++page) {
        const auto picture = user.pictureIn("introImg");
        EXPECT_FALSE(picture.isNull() || picture == previous) << page;
        previous = picture;
        user.screenshot(QString("introduction-%1").arg(page));
        user.swipe("introGroup", -1);
    }
    user.swipe("introGroup", -1);
    EXPECT_EQ(user.property("circle5", "color"), QColor(0x990000));
    user.screenshot("introduction-5");

    user.swipe("introGroup", 1);
    EXPECT_EQ(user.property("circle5", "color"), QColor(0x999999));
    EXPECT_EQ(user.pictureIn("introImg"), previous);
    user.swipe("introGroup", -1);
}

TEST_P(EveryPhone, TheFirstStartLeadsThroughTheIntroductionAndTheSignUp)
{
    Journey user(GetParam());
    const RealService::User taken = user.service().registerUser();
    user.launch();
    user.screenshot("splash");
    user.advance(1999ms);
    EXPECT_FALSE(user.shows("introGroup"));
    user.advance(1000ms);
    EXPECT_TRUE(user.shows("splashImg"));
    user.advance(1ms);
    EXPECT_FALSE(user.shows("splashImg"));

    leafThroughIntroduction(user);
    user.tap("demoBtn");
    EXPECT_THAT(
        user.platform().openedUrls,
        ElementsAre(user.service().baseUrl() + "/pages/help.html?locale=" + GetParam().locale));
    user.tap("demoGroup/closeBtn");
    user.screenshot("login");

    user.tap("btnSignin");
    user.screenshot("sign-up");
    user.fill("emailBox", taken.email);
    user.fill("passwordBox", "short");
    user.fill("rePasswordBox", "other");
    user.fill("nickBox", taken.nickname);
    user.tap("signupBtn");
    EXPECT_EQ(user.text("emailAlert"), Texts::get("emailExistAlert"));
    EXPECT_EQ(user.text("passwordAlert"), Texts::get("passwordShortAlert"));
    EXPECT_EQ(user.text("repasswordAlert"), Texts::get("passwordSameAlert"));
    EXPECT_EQ(user.text("nickAlert"), Texts::get("nickExistAlert"));
    EXPECT_EQ(user.text("companyAlert"), Texts::get("companyEmptyAlert"));
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("termCheckAlert")));
    user.screenshot("sign-up-refused");

    user.tap("termCheck");
    user.fill("emailBox", " Bo@Example.com ");
    user.fill("passwordBox", "Pass wörd");
    user.fill("rePasswordBox", "Pass wörd ");
    user.fill("companyBox", "Bo Shipping");
    // The nickname's box has not been left, so the service has not been asked about it yet.
    user.fill("nickBox", "<b>Bo</b> & sons");
    user.press(Qt::Key_Return);
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("signupSuccess")));
    user.advance(1s);
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    EXPECT_EQ(LocalDataManager::getUseridCookie(), "bo@example.com");

    user.launch();
    user.advance(3s);
    EXPECT_FALSE(user.shows("introGroup"));
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    user.tap("tab0");
    EXPECT_EQ(user.text("userBox"), "<b>Bo</b> & sons");
    user.screenshot("menu");
}

TEST_P(EveryPhone, AWrongPasswordIsRefusedAndALogoutKeepsTheLogin)
{
    Journey user(GetParam());
    const RealService::User ann = user.service().registerUser();
    user.start();
    user.signIn({.password = "mistyped"});
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("errorLogin")));
    EXPECT_EQ(LocalDataManager::getUseridCookie(), "");
    user.screenshot("login-refused");
    user.advance(2s);
    EXPECT_THAT(user.messages(), IsEmpty());

    user.fill("txtUserName", ' ' + ann.email.toUpper());
    user.fill("txtPassword", ann.password + ' ');
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.activeView(), "DistanceEstView");

    user.openMenuItem("menuSetting");
    user.openMenuItem("loginBtn");
    EXPECT_EQ(GClient::getInstance().loginState, GClient::LOGIN_STATE_LOGGED_OUT);
    EXPECT_FALSE(user.property("topBar", "enabled").toBool());
    EXPECT_FALSE(user.shows("slideMenu") || user.shows("topGroup"));
    EXPECT_EQ(user.text("txtUserName"), ann.email);
    EXPECT_EQ(user.text("txtPassword"), ann.password);
    user.screenshot("logged-out");

    user.tap("btnSign");
    EXPECT_TRUE(user.property("topBar", "enabled").toBool());
}

TEST_P(EveryPhone, TheGuestIsRefusedTheTabsAndTheHistory)
{
    Journey user(GetParam());
    user.startAsGuest();
    user.tap("tab3");
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("errorDemoTip2")));
    EXPECT_EQ(user.property("topBar", "selectedIndex"), 1);
    EXPECT_EQ(user.app().navigator()->viewNav()->firstView()->currentState(),
              DistanceViewState::Default);
    user.screenshot("guest-notice");
    user.advance(5s);
    EXPECT_THAT(user.messages(), IsEmpty());

    user.openMenuItem("menuHistory");
    EXPECT_TRUE(user.shows("slideMenu"));
    EXPECT_EQ(user.text("userBox"), Texts::get("guestName"));
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    user.tap("alertLoginBtn");
    EXPECT_EQ(user.activeView(), "LoginView");
    EXPECT_FALSE(user.shows("slideMenu"));

    user.tap("btnGuestSign");
    user.openMenuItem("menuSetting");
    EXPECT_EQ(user.text("SettingView/username"), Texts::get("guestName"));
}

TEST_P(EveryPhone, NoWayLeadsPastTheLoginScreenBeforeASignIn)
{
    Journey user(GetParam());
    const auto expectSignedOut = [&user](const QString &picture) {
        EXPECT_EQ(user.activeView(), "LoginView");
        EXPECT_FALSE(user.property("topBar", "enabled").toBool());
        user.tap("tab0");
        user.tap("tab2");
        EXPECT_FALSE(user.shows("slideMenu"));
        EXPECT_EQ(user.activeView(), "LoginView");
        user.screenshot(picture);
    };
    user.start();
    expectSignedOut("signed-out");

    LocalDataManager::saveUserAndPwd("nobody@example.com", "secret-1");
    user.start();
    expectSignedOut("signed-out-refused");
}

TEST(Account, AnotherAccountStartsANewVoyageAndTheSameOneFindsItsOwn)
{
    Journey user;
    const RealService::User ann;
    const RealService::User bo{.email = "bo@example.com", .nickname = "Bo"};
    user.service().registerUser(bo);
    user.startSignedIn(ann);
    const QList<PortObject> &rows = DataUtils::getInstance().estiInputData.pData;
    const auto state = [&user] {
        user.settle();
        return user.app().navigator()->viewNav()->firstView()->currentState();
    };
    const auto tabOpen = [&user](Tab tab) {
        return user.app().navigator()->topBar()->topBarArr()[int(tab)].toMap()["enabled"].toBool();
    };
    const auto changeTo = [&user](const std::optional<RealService::User> &next) {
        user.openMenuItem("loginBtn");
        if (next)
            user.signIn(*next);
        else
            user.tap("btnGuestSign");
        EXPECT_EQ(user.activeView(), "DistanceEstView");
    };

    pickPorts(user, {"Rotterdam", "Singapore"});
    calculate(user);
    user.tap("detailBtn");
    changeTo(ann);
    EXPECT_THAT(rows, testing::SizeIs(2));
    EXPECT_EQ(state(), DistanceViewState::PortRotation);

    changeTo(bo);
    EXPECT_THAT(rows, IsEmpty());
    EXPECT_EQ(state(), DistanceViewState::Default);
    EXPECT_FALSE(tabOpen(Tab::PortRotation));
    EXPECT_EQ(DataUtils::getInstance().ttlDistance, 0);

    pickPorts(user, {"Rotterdam", "Hamburg"});
    changeTo(std::nullopt);
    EXPECT_THAT(rows, IsEmpty());
}

} // namespace
} // namespace brellix::test
