#include "support/Journey.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

namespace brellix::test {
namespace {

constexpr char QUERY[] = "qryBunkerPrice";

void openBunkers(Journey &user)
{
    user.startSignedIn();
    for (const char *tab : {"tab1", "tab2", "tab3", "tab4"})
        user.tap(tab);
}

QVariant priceList(const QVariant &syncTime, const QString &json)
{
    return QVariantMap{{"syncTime", syncTime}, {"bunkerPriceStr", json}};
}

TEST_P(EveryPhone, EachBunkerFieldStoresWhatIsTypedAndShowsWhatIsStored)
{
    Journey user(GetParam());
    openBunkers(user);
    user.screenshot("bunker-empty");

    const EstiInputData &input = openEstimate();
    const VesselObject &vessel = input.vData;
    const std::tuple<const char *, QString, const double &> fields[]{
        {"FOLaden", "26.55", vessel.FOLaden},
        {"FOBallast", "24", vessel.FOBallast},
        {"DOSea", "0.15", vessel.DOSea},
        {"DOBallast", "0.1", vessel.DOBallast},
        {"FOPortIdle", "2.5", vessel.FOPortIdle},
        {"DOPortIdle", "0.2", vessel.DOPortIdle},
        {"FOPortWork", "4.5", vessel.FOPortWork},
        {"DOPortWork", "0.3", vessel.DOPortWork},
        {"FOPrice", "560.25", input.foPrice},
        {"DOPrice", "1080.75", input.doPrice},
        {"hireTxt", "13000", input.hireFee},
        {"hireCommTxt", "1.125", input.hireComm},
        {"demurrageTxt", "500", input.demurrage},
        {"dispatchTxt", "250", input.dispatch},
        {"cevTxt", "7", input.cev},
        {"ilohcTxt", "43.9", input.ilohc},
        {"ballastBonusTxt", "999999999.99", input.ballastBonus},
        {"otherTxt", "8", input.otherFee},
    };
    for (const auto &[name, number, stored] : fields) {
        user.tap(name);
        EXPECT_LE(user.bounds(name).bottom(), user.bounds("key7").top()) << name;
        user.press(Qt::Key_Delete);
        user.type(number);
        EXPECT_EQ(stored, number.toDouble()) << name;
    }
    user.screenshot("bunker-amounts");

    user.tap("backBtn");
    EXPECT_EQ(input.estimateCostGrid, EstimateCostGrid());
    user.tap("nextBtn");
    for (const auto &[name, number, stored] : fields)
        EXPECT_EQ(user.text(name), number) << name;
    user.drag(user.reveal("FOLaden"), user.bounds("hireTxt").center().toPoint());
    user.screenshot("bunker-filled");

    user.tap("nextBtn");
    EXPECT_EQ(user.property("topBar", "selectedIndex"), int(Tab::Report));
}

TEST(Bunkers, OnlyANewNumberChangesAValue)
{
    Journey user;
    openBunkers(user);
    const VesselObject &vessel = openEstimate().vData;
    user.enterNumber("DOSea", "12");
    EXPECT_EQ(vessel.DOBallast, 12);
    EXPECT_EQ(user.text("DOBallast"), "12");

    user.enterNumber("DOBallast", "3");
    user.tap("DOSea");
    user.tap("keyprev");
    EXPECT_EQ(vessel.DOSea, 12);
    EXPECT_EQ(vessel.DOBallast, 3);

    // An opened estimate may hold more decimals than can be typed.
    openEstimate().vData.FOLaden = 26.555;
    user.tap("sectionTitle");
    EXPECT_FALSE(user.shows("key7"));
    user.tap("FOLaden");
    user.tap("keynext");
    user.enterNumber("FOBallast", "24.129");
    user.tap("keyhide");
    EXPECT_EQ(vessel.FOLaden, 26.555);
    EXPECT_EQ(user.text("FOLaden"), "26.555");
    EXPECT_EQ(vessel.FOBallast, 24.13);
    EXPECT_EQ(user.text("FOBallast"), "24.13");
}

TEST_P(EveryPhone, APriceIsPickedFromAListThatIsReloadedAfterTwoHours)
{
    Journey user(GetParam());
    openBunkers(user);
    user.enterNumber("FOPrice", "1");
    user.tap("foPriceBtn");
    EXPECT_FALSE(user.shows("key7"));
    user.tapText("portList/spinnerRow", "Rotterdam");
    user.screenshot("bunker-picker");
    user.tapText("priceList/spinnerRow", "440  (HSFO)");
    EXPECT_FALSE(user.shows("priceList"));
    EXPECT_EQ(user.text("FOPrice"), "440");

    user.service().putFile("bunker-prices.csv", "port,grade,price\nSantos,LSMGO,812.50\n");
    user.service().restart();
    user.advance(2h - 1s);
    user.tap("doPriceBtn");
    EXPECT_EQ(user.text("portList"), "Rotterdam");
    user.tap("doPriceBtn");
    user.advance(1s);
    user.tap("doPriceBtn");
    user.tapText("portList/spinnerRow", "Santos");
    EXPECT_EQ(user.text("DOPrice"), "812.5");
    EXPECT_EQ(openEstimate().foPrice, 440);
    EXPECT_EQ(openEstimate().doPrice, 812.5);
}

TEST(Bunkers, ThePickerSaysWhyItHasNoPricesAndTriesAgainWhenReopened)
{
    ScriptedService service;
    Journey user(service);
    openBunkers(user);
    user.tap("foPriceBtn");
    EXPECT_EQ(user.text("priceNotice"), Texts::get("bunkerPricesLoading"));
    user.screenshot("bunker-picker-loading");
    user.advance(2h);
    EXPECT_THAT(service.calls(QUERY), SizeIs(1));

    for (const Answer &failure : {Answer(Fault{"Down"}), Answer(QVariant())}) {
        service.answer(QUERY, failure);
        EXPECT_EQ(user.text("priceNotice"), Texts::get("bunkerPricesFailed"));
        user.screenshot("bunker-picker-failed");
        user.doubleTap("foPriceBtn");
        EXPECT_EQ(service.lastCall(QUERY).arguments, QVariantList{0});
    }

    service.forgetCalls();
    service.answer(QUERY, TIMED_OUT);
    service.answer(QUERY, TIMED_OUT);
    EXPECT_THAT(service.calls("mobileLogin"), SizeIs(1));
    EXPECT_EQ(user.text("priceNotice"), Texts::get("bunkerPricesFailed"));
    EXPECT_THAT(user.messages(), SizeIs(0));

    user.advance(2h);
    service.answer(QUERY, priceList(5, R"([{"port":)"));
    EXPECT_EQ(user.text("priceNotice"), Texts::get("bunkerPricesNone"));
    user.advance(2h);
    EXPECT_EQ(service.lastCall(QUERY).arguments, QVariantList{5});
}

TEST(Bunkers, ThePickerOffersOnlyRealPricesAndKeepsThemOverAnEmptyReply)
{
    ScriptedService service;
    Journey user(service);
    openBunkers(user);
    openEstimate().foPrice = 99;
    user.tap("foPriceBtn");
    service.answer(QUERY, priceList(7, R"([
        {"port": "Aden", "data": [{"price": null, "type": "A"}, {"price": "n/a", "type": "B"}]},
        {"port": "Busan", "data": [{"type": "A"}, {"price": 512.50, "type": "B"}]}])"));
    const std::tuple<QVariant, QString, int> replies[] = {
        {8, "[]", 7}, {{}, "[]", 8}, {9, "{]", 8}, {10, "", 9}};
    for (const auto &[newMark, prices, sentMark] : replies) {
        user.advance(2h);
        EXPECT_EQ(service.lastCall(QUERY).arguments, QVariantList{sentMark});
        service.answer(QUERY, priceList(newMark, prices));
    }

    user.tap("portList");
    user.tapText("portList/spinnerRow", "Busan");
    EXPECT_THAT(user.texts("priceList/spinnerRow"), ElementsAre("512.5  (B)"));
    const QPoint middle = user.reveal("portList");
    user.tapAt(middle - QPoint(0, 15));
    EXPECT_EQ(openEstimate().foPrice, 99);
    user.tapAt(middle - QPoint(0, 14));
    EXPECT_EQ(openEstimate().foPrice, 512.5);
}

} // namespace
} // namespace brellix::test
