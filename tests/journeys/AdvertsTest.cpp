#include "data/Constant.h"
#include "data/LocalDataManager.h"
#include "support/Journey.h"
#include "support/LoginReplies.h"
#include "support/PictureHost.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace brellix::test {
namespace {

const QColor TEAL(0x2A9D8F);
const QColor SAND(0xE9C46A);

QColor colourOf(Journey &user, const QString &box)
{
    return user.pictureIn(box).pixelColor(0, 0);
}

QImage asset(const QString &path)
{
    PictureBox box(nullptr);
    box.showAsset(path);
    box.finishDecoding();
    EXPECT_FALSE(box.isEmpty());
    return box.picture();
}

QVariant advert(int id, const QString &picUrl, const QString &link = "https://example.com/")
{
    return QVariantMap{{"id", id}, {"picUrl", picUrl}, {"link", link}};
}

TEST_P(EveryPhone, AdvertsTakeTurnsAndComeBackOnTheSponsorScreen)
{
    PictureHost host;
    Journey user(GetParam());
    user.service().putFile("adverts.csv", QString("id,locale,portID,picUrl,link\n"
                                                  "1,,,%1,https://example.com/teal\n"
                                                  "2,,,%2,https://example.com/sand\n")
                                              .arg(host.put("teal.png", PictureHost::png(TEAL)),
                                                   host.put("sand.png", PictureHost::png(SAND)))
                                              .toUtf8());
    user.startSignedIn();
    user.app().setAdUrl("");
    user.settle();

    for (const QColor &expected : {TEAL, SAND, TEAL}) {
        user.reactivate();
        EXPECT_EQ(colourOf(user, "splashAdBox"), expected);
        user.doubleTap("adGroup");
        user.advance(2999ms);
        EXPECT_TRUE(user.shows("adGroup"));
        user.advance(1ms);
        EXPECT_FALSE(user.shows("adGroup"));
    }
    EXPECT_THAT(host.requests, ElementsAre("teal.png", "sand.png"));
    EXPECT_THAT(std::exchange(user.platform().openedUrls, {}),
                ElementsAre(QUrl("https://example.com/teal"), QUrl("https://example.com/sand"),
                            QUrl("https://example.com/teal")));

    // The service lists only the adverts whose showings were reported, the last one first.
    user.openMenuItem("menuSponsor");
    EXPECT_TRUE(user.shows("helpGroup"));
    user.screenshot("sponsors");
    for (const auto &[offset, expected] : {std::pair{1, TEAL}, {-1, SAND}, {-1, SAND}}) {
        user.swipe("SponserView", offset);
        EXPECT_EQ(colourOf(user, "adBox"), expected);
    }
    user.doubleTap("SponserView");
    EXPECT_THAT(user.platform().openedUrls, ElementsAre(QUrl("https://example.com/sand")));
    user.advance(5s);
    EXPECT_FALSE(user.shows("helpGroup"));
}

TEST_P(EveryPhone, TheServiceAlertsAUserWhoComesBack)
{
    const QString alert = "<h1>Maintenance</h1> tonight, 22:00 to 23:00 UTC";
    Journey user(GetParam());
    user.service().putFile("alert-en_US.txt", alert.toUtf8());
    user.startAsGuest();
    EXPECT_THAT(user.messages(), IsEmpty());

    user.reactivate();
    user.screenshot("advert-loading");
    user.advance(3499ms);
    EXPECT_THAT(user.messages(), IsEmpty());
    user.advance(1ms);
    user.advance(1h);
    EXPECT_THAT(user.messages(), ElementsAre(alert));
    user.screenshot("alert");
    user.tap("alertCloseBtn");

    user.app().showAd(AdMode::Calculating);
    EXPECT_EQ(user.text("indictorlabel"), Texts::get("calculating"));
    EXPECT_TRUE(user.shows("adHelp"));
    user.screenshot("advert-calculating");
}

TEST(Adverts, TheRotationKeepsTheLastFiveAndEachOnlyOnce)
{
    ScriptedService service;
    Journey user(service);
    user.start();
    for (const int id : {1, 2, 3, 4, 5, 6, 4}) {
        service.answer("getAd", advert(id, QString("picture %1").arg(id)));
        user.app().setAdUrl("");
    }
    QVariantList reported;
    for (int showing = 0; showing < 6; ++showing) {
        user.app().showAd(AdMode::Loading);
        reported.append(service.lastCall("addAdShow").field("adID"));
    }
    EXPECT_THAT(reported, ElementsAre(2, 3, 4, 5, 6, 2));
}

TEST(Adverts, SwitchedOffTheyLeaveABusySignForASecond)
{
    ScriptedService service;
    service.on("getAd", advert(1, "picture"));
    Journey user(service);
    LocalDataManager::saveGlobalData(Constant::AD_SWITCH, "hide");
    user.start();

    user.reactivate();
    EXPECT_TRUE(user.shows("busyIndicator"));
    EXPECT_FALSE(user.shows("splashAdBox"));
    user.screenshot("advert-off");
    user.doubleTap("adGroup");
    user.advance(1s);
    EXPECT_FALSE(user.shows("adGroup"));
    EXPECT_THAT(user.platform().openedUrls, IsEmpty());
    EXPECT_THAT(service.calls("addAdShow"), IsEmpty());
}

TEST(Adverts, AnAddressThatIsNotOnTheWebIsNeitherLoadedNorOpened)
{
    ScriptedService service;
    Journey user(service);
    const QString file = QUrl::fromLocalFile(Platform::applicationPath("assets/splash.png")).url();
    const QImage standIn = asset(AdInfo::DEFAULT_PICTURE);
    service.on("getAd", advert(1, file, file));
    service.on("getAdShowedList", QVariant(QVariantList{advert(1, file, "tel:0900123456")}));
    user.startSignedIn();

    user.reactivate();
    EXPECT_EQ(user.pictureIn("splashAdBox"), standIn);
    user.doubleTap("adGroup");
    user.advance(3s);
    user.openMenuItem("menuSponsor");
    EXPECT_EQ(user.pictureIn("adBox"), standIn);
    user.doubleTap("SponserView");
    EXPECT_THAT(user.platform().openedUrls, IsEmpty());
}

TEST(UserAlert, IsAskedForOnlyAfterASignInAndStillAfterALogout)
{
    ScriptedService service;
    Journey user(service);
    user.startAsGuest();
    EXPECT_THAT(service.calls("getUserAlertMsg"), IsEmpty());

    user.openMenuItem("loginBtn");
    user.reactivate();
    user.advance(3500ms);
    const ServiceCall query = service.lastCall("getUserAlertMsg");
    EXPECT_EQ(query.arguments.value(0).toMap().size(), 23);
    EXPECT_EQ(query.field("loginState"), "2");
    EXPECT_EQ(query.field("isDemoUser"), true);
    service.answer(query, QVariant(""));
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST(SideMenu, ShowsThePhotoOfTheUserWhoIsSignedIn)
{
    PictureHost host;
    host.put("resourcelib/personal/ann.png", PictureHost::png(TEAL));
    ScriptedService service;
    Journey user(service);
    user.platform().settings.RESOURCE_HOST = host.root();
    user.start();
    service.on("mobileLogin", loginReply("ann", {{"pictureurl", "ann.png"}}));
    user.signIn({});
    user.tap("tab0");
    EXPECT_EQ(colourOf(user, "photoBox"), TEAL);

    user.tap("loginBtn");
    service.on("mobileLogin", loginReply("bo"));
    user.signIn({});
    user.tap("tab0");
    EXPECT_EQ(user.pictureIn("photoBox"), asset("assets/photo_default.gif"));
}

} // namespace
} // namespace brellix::test
