/*
 * Follows an estimate from its inputs to the report and checks the figures, the mail made from
 * them and the warning about a changed route. Inputs arrive in two ways: typed section by section
 * with enter(), or handed over whole with showReportOf(). The typed example and the sample
 * estimate rest on the same numbers, so their profits of 370.00 and 200.00 differ only by the tax
 * and bonus added to the sample.
 */
#include "journeys/Estimates.h"
#include "support/VoyageSteps.h"

#include <QUrlQuery>

using namespace std::chrono_literals;

namespace brellix::test {
namespace {

using Entries = QList<std::pair<const char *, QString>>;

void expectFigures(Journey &user, const Entries &figures)
{
    for (const auto &[name, text] : figures)
        EXPECT_EQ(user.text(name), text) << name;
}

// The row or section is put before each name, as in portRow[0]/workDayBox, because the same field
// name occurs in several rows.
void enter(Journey &user, const QString &within, const Entries &numbers)
{
    for (const auto &[name, number] : numbers)
        user.enterNumber(within + '/' + name, number);
}

// Expects a signed-in user and leaves the report open. The sections are filled in their own order,
// with nextBtn leading from one to the next.
void typeWorkedExample(Journey &user)
{
    pickPorts(user, {"Hamburg", "Santos", "Buenos Aires"});
    calculate(user);
    user.tap("tab2");
    user.advance(1s);
    user.tap("portRow[1]/taskCallout");
    // Discharging here makes the second leg a ballast one, which the fuel figures depend on. The
    // 1.4 days of sea margin are shared 10 to 4 between the legs, so 11 laden days at 30 and 4.4
    // ballast days at 25 burn 440.
    user.pick(Texts::get("Discharging"));
    enter(user, "portRow[0]", {{"idleDayBox", "1"}, {"workDayBox", "2"}, {"chargeBox", "10000"}});
    enter(user, "portRow[1]",
          {{"seaDayBox", "10"}, {"idleDayBox", ".5"}, {"workDayBox", "3"}, {"chargeBox", "20000"}});
    enter(user, "portRow[2]", {{"seaDayBox", "4"}, {"workDayBox", "1"}, {"chargeBox", "5000"}});
    enter(user, "portSection", {{"marginSeaDayBox", "1.4"}, {"marginIdleDayBox", "0.5"}});

    user.tap("portSection/nextBtn");
    user.advance(1s);
    enter(
        user, "cargoRow",
        {{"qtyBox", "48000"}, {"frtBox", "12.5"}, {"addCommBox", "2.5"}, {"brokerageBox", "1.25"}});

    user.tap("cargoSection/nextBtn");
    enter(user, "bunkerSection",
          {{"FOLaden", "30"},
           {"FOBallast", "25"},
           {"FOPortIdle", "3"},
           {"FOPortWork", "5"},
           {"DOSea", "2"},
           {"DOPortIdle", "1"},
           {"DOPortWork", "1.5"},
           {"FOPrice", "450"},
           {"DOPrice", "700"},
           {"hireTxt", "12000"},
           {"hireCommTxt", "3.75"},
           {"demurrageTxt", "5000"},
           {"dispatchTxt", "2000"},
           {"cevTxt", "1000"},
           {"ilohcTxt", "4000"},
           {"otherTxt", "3000"}});
    user.tap("bunkerSection/nextBtn");
}

TEST(Report, TheWorkedExampleComesOutToTheCentAndSurvivesARestart)
{
    // Profit is 600,000 freight less 599,630 costs, in which hire commission and demurrage are
    // deducted and dispatch is added. asHireBox adds fixed costs and profit to the net hire and
    // divides by the days: (270,270 + 23,400 + 370) / 23.4 = 12,565.81.
    const Entries figures{{"profiteBox", "370.00"},     {"asHireBox", "12,565.81"},
                          {"costBox", "599,630.00"},    {"bunkerBox", "243,460.00"},
                          {"hireCommBox", "10,530.00"}, {"durationBox", "23.40"}};
    Journey user;
    user.startSignedIn();
    // No screen takes fixed costs, so they come from a document.
    store(user, "Fixed costs", documentOf({.estimateCostGrid = sampleEstimate().estimateCostGrid}));
    load(user, "Fixed costs");
    typeWorkedExample(user);
    expectFigures(user, figures);
    EXPECT_FALSE(user.shows("routeWarning"));

    save(user, "Typed", "saveAsBtn");
    user.settle();
    // After a new start the estimate has to come from the service. Visiting the sections before
    // the report also checks that showing the fields does not alter their numbers.
    user.start();
    load(user, "Typed");
    for (const char *tab : {"tab2", "tab3", "tab4", "tab5"})
        user.tap(tab);
    expectFigures(user, figures);
}

TEST_P(EveryPhone, TheReportShowsEveryFigureAndMailsThem)
{
    Journey user(GetParam());
    user.startSignedIn();
    EstiInputData input = sampleEstimate();
    // Tax and bonus add 170 to the costs, which lowers the profit from 370 to 200 and asHireBox to
    // 293,870 / 23.4 = 12,558.55.
    input.cData[0].FrtTax = 120.5;
    input.ballastBonus = 49.5;
    showReportOf(user, input);

    // The 476 are 440 at sea, 2 * 3 idle and 6 * 5 working; the 41.80 are 15.4 * 2 + 2 * 1 + 6 *
    // 1.5.
    expectFigures(user, {{"profiteBox", "200.00"},      {"asHireBox", "12,558.55"},
                         {"revenueBox", "600,000.00"},  {"costBox", "599,800.00"},
                         {"bunkerBox", "243,460.00"},   {"portChargeBox", "35,000.00"},
                         {"commBox", "15,000.00"},      {"brokageBox", "7,500.00"},
                         {"taxBox", "120.50"},          {"demurrageBox", "5,000.00"},
                         {"dispatchBox", "2,000.00"},   {"hireBox", "280,800.00"},
                         {"hireCommBox", "10,530.00"},  {"cevBox", "1,000.00"},
                         {"ilohcBox", "4,000.00"},      {"ballastBonusBox", "49.50"},
                         {"otherBox", "3,000.00"},      {"durationBox", "23.40"},
                         {"seaDayBox", "15.40"},        {"idleDayBox", "2.00"},
                         {"workDayBox", "6.00"},        {"foConsumptionBox", "476.00"},
                         {"foPriceBox", "450.00"},      {"foExpenseBox", "214200.00"},
                         {"doConsumptionBox", "41.80"}, {"doPriceBox", "700.00"},
                         {"doExpenseBox", "29260.00"}});
    EXPECT_FALSE(user.shows("routeWarning"));
    user.screenshot("report");
    user.reveal("doPriceBox");
    user.screenshot("report-end");

    user.tap("mailBtn");
    // value(0) yields an empty URL if nothing was opened, so the checks fail without an
    // out-of-range access. The body begins with a blank line, which makes the first part of the
    // split empty and puts the profit at index 1.
    const QUrl url = user.platform().openedUrls.value(0);
    EXPECT_TRUE(url.toEncoded().startsWith("mailto:?subject=&body=%0A%0A"));
    const QStringList lines =
        QUrlQuery(url).queryItemValue("body", QUrl::FullyDecoded).split("\n\n");
    EXPECT_EQ(lines.value(1), Texts::get("eProfitLoss") + " 200.00");
    EXPECT_EQ(lines.value(21), "  " + Texts::get("eFODO") + ": 476.00 / 41.80" + Texts::get("eMT"));
}

TEST_P(EveryPhone, TheLargestLossFitsAndAChangedRotationIsFlagged)
{
    Journey user(GetParam());
    user.startSignedIn();
    showReportOf(user, {});
    expectFigures(user, {{"profiteBox", "0"}, {"durationBox", "0"}, {"seaDayBox", "0.00"}});
    // Zero is shown in the colour of a profit, not of a loss.
    EXPECT_EQ(user.property("profiteBox", "color"), QColor(0x009900));
    EXPECT_FALSE(user.shows("routeWarning"));

    // With a single idle day, asHireBox is the loss divided by 1, so both boxes have to fit the
    // same long amount.
    showReportOf(user, {.otherFee = 999'999'999.99,
                        .marginIdleDays = 1,
                        .pData = {{.PortID = "285"}, {.PortID = "104"}}});
    EXPECT_FALSE(user.shows("routeWarning"));
    voyage().downMovePort(0);
    user.tap("tab5");
    EXPECT_TRUE(user.shows("routeWarning"));
    expectFigures(user, {{"profiteBox", "-999,999,999.99"}, {"asHireBox", "-999,999,999.99"}});
    EXPECT_EQ(user.property("profiteBox", "color"), QColor(0x990000));
    EXPECT_EQ(user.property("profiteBox", "captionColor"), QColor(0x990000));
    for (const char *name : {"profiteBox", "asHireBox", "routeWarning"}) {
        // A child without a truncated property gives an invalid QVariant, which reads as false, so
        // only text that was cut off fails here.
        for (const QQuickItem *label : user.find(name)->childItems())
            EXPECT_FALSE(label->property("truncated").toBool()) << name;
    }
    user.screenshot("report-loss");
}

TEST(Report, AnEnteredAmountCountsThoughTheOpenedDocumentHadNoPlaceForIt)
{
    // The documents have no cost text at all, entries marked unchecked, or groups that lack the
    // entry. An amount typed afterwards must count in each case.
    const std::pair<QString, QString> costTexts[] = {
        {"", ""},
        {R"(<item name="OpExpense"><item name="CEV" state="unchecked"/></item>)",
         R"(<item name="HireDay" state="unchecked"/>)"},
        {R"(<item name="OpExpense"/>)", "<item/>"},
    };
    Journey user;
    user.startSignedIn();
    for (const auto &[operating, hire] : costTexts) {
        EstiInputData input{.marginIdleDays = 1};
        input.estimateCostGrid.setAllCost(operating, "", "", hire);
        showReportOf(user, input);
        user.tap("reportSection/backBtn");
        enter(user, "bunkerSection",
              {{"hireTxt", "9000"}, {"cevTxt", "500"}, {"demurrageTxt", "20"}, {"otherTxt", "1"}});
        user.tap("bunkerSection/nextBtn");
        // One day of hire gives 9000 + 500 - 20 + 1 = 9481, with demurrage reducing the cost.
        EXPECT_EQ(user.text("costBox"), "9,481.00") << operating.toStdString();
    }
}

TEST(Report, FollowsARouteThatArrivesWhileItIsShown)
{
    Journey user;
    user.startSignedIn();
    showReportOf(user, sampleEstimate());
    voyage().removePort(1);
    user.tap("tab5");
    // Without a route for the remaining ports, just the sea margin of 1.4 days is left.
    EXPECT_EQ(user.text("seaDayBox"), "1.40");

    // No tab is tapped after this, so the report on show has to pick up the new route by itself.
    voyage().getDistance();
    EXPECT_GT(user.text("seaDayBox").toDouble(), 20);
    EXPECT_FALSE(user.shows("routeWarning"));
}

} // namespace
} // namespace brellix::test
