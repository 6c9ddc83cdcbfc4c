/*
 * Exercises the section that edits a voyage's ports, legs, margins and departure, and checks the
 * shown totals against the voyage data. ThreePorts supplies a calculated rotation of Rotterdam,
 * Santos and Singapore, which the tests then change. Typed numbers stay pending while the keypad
 * is open, even across several fields; closing it or leaving the section applies them. The totals
 * also need the calculated legs to match the rows: reordering or inserting ports blanks them, and
 * restoring the old order brings them back without a new calculation.
 */
#include "journeys/ThreePorts.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace brellix::test {
namespace {

QStringList totals(Journey &user)
{
    QStringList texts;
    for (const QString name : {"distanceBox", "ttlTimeBox", "ttlSeaTimeBox", "etaBox"})
        texts.append(user.text("totals/" + name));
    return texts;
}

// The legs are 1500 and 2400 miles. At speed 12, or 288 miles a day, they take 5.21 and 8.33 days,
// 13.54 together. The arrival is worked out from these rounded days: 13 days, 12 hours and 57
// minutes after 2027-01-01 08:00.
const QStringList AS_CALCULATED{"3900.0", "13.54", "13.54", "2027-01-14 20:57"};
const QStringList NO_TOTALS{"–", "–", "–", "–"};

TEST_P(EveryPhone, SpeedPortDaysMarginsAndDepartureMakeTheSchedule)
{
    ThreePorts user(GetParam());
    user.screenshot("rotation");
    EXPECT_EQ(totals(user), AS_CALCULATED);
    EXPECT_FALSE(user.shows("bottomBar") || user.shows("portRow[0]/speedBox"));

    const std::pair<QString, QString> entries[]{
        {"portRow[0]/idleDayBox", ".5"},
        {"portRow[0]/workDayBox", "1"},
        {"portRow[0]/chargeBox", "999999999.99"},
        {"portRow[1]/workDayBox", "2"},
        {"marginSeaDayBox", "1"},
        {"marginIdleDayBox", "0.5"},
        {"marginWorkDayBox", "0.5"},
    };
    for (const auto &[field, number] : entries) {
        user.enterNumber(field, number);
        EXPECT_LE(user.bounds(field).bottom(), user.bounds("numberKeyboard").top());
    }
    user.screenshot("rotation-margins");
    // The keypad is still open after the last entry, so the totals must not have moved yet.
    EXPECT_EQ(totals(user), AS_CALCULATED);

    user.tap("portSection/sectionTitle");
    EXPECT_FALSE(user.shows("numberKeyboard"));
    // Port days (0.5 + 1 + 2) and margins (1 + 0.5 + 0.5) add 5.5 to 13.54, giving 19.04. Of these
    // only the sea margin counts as sea time, hence 14.54.
    EXPECT_THAT(totals(user), ElementsAre("3900.0", "19.04", "14.54", "2027-01-20 08:57"));
    // Row 1 is reached after 1.5 port days and 5.21 at sea, 6.71 days from departure, and left 2
    // work days later. The margins do not enter into these times.
    EXPECT_EQ(user.text("portRow[1]/etaBox"), "01/08 01:02");
    EXPECT_EQ(user.text("portRow[1]/etdBox"), "01/10 01:02");
    EXPECT_EQ(openEstimate().pData[0].PortCharge, 999'999'999.99);

    user.tap("portRow[1]/taskCallout");
    user.screenshot("rotation-tasks");
    user.pick(Texts::get("Discharging"));
    EXPECT_EQ(openEstimate().pData[1].TaskTypeName, "Discharging");
    EXPECT_EQ(user.text("portRow[1]/taskCallout"), Texts::get("Discharging"));

    user.enterNumber("totals/speedBox", "10");
    user.tap("etdBtn");
    EXPECT_THAT(user.texts("portRow/seaDayBox"), ElementsAre("6.25", "10.00"));
    // At speed 10 the voyage takes 16.25 + 5.5 = 21.75 days. Picking the 2nd changes the button at
    // once, but the arrival still counts from the 1st until the next tap on etdBtn closes the
    // picker.
    user.tapText("dayList/spinnerRow", "02");
    EXPECT_EQ(user.text("etdBtn"), "2027-01-02 08:00");
    EXPECT_EQ(user.text("totals/etaBox"), "2027-01-23 02:00");
    user.screenshot("rotation-departure");
    user.tap("etdBtn");
    EXPECT_EQ(user.text("totals/etaBox"), "2027-01-24 02:00");
}

TEST(PortSection, TheTapThatClosesThePickerGoesNoFurther)
{
    ThreePorts user;
    user.tap("etdBtn");
    // Closing the picker uses up this tap; the identical tap further down is the one that opens
    // the keypad.
    user.tap("portRow[1]/distanceBox");
    EXPECT_FALSE(user.shows("etdDate"));
    EXPECT_FALSE(user.shows("numberKeyboard"));

    user.tap("portRow[1]/distanceBox");
    EXPECT_TRUE(user.shows("numberKeyboard"));
}

TEST_P(EveryPhone, PortsAreAddedMovedAndDeletedAndCalculatedAgain)
{
    ThreePorts user(GetParam());
    user.enterNumber("portRow[1]/workDayBox", "2");
    // Santos moves to the top with its 2 work days, Singapore is deleted from the end, and the
    // added row takes Shanghai. The days have to travel with their port.
    user.pickAction("portRow[0]", "moveDownRow");
    user.pickAction("portRow[2]", "deleteRow");
    user.tap("addCargoBtn");
    EXPECT_FALSE(user.shows("bottomBar"));
    user.fill("portRow[2]/portBox", "Shang");
    user.screenshot("rotation-search");
    user.pick("Shanghai,CN");
    EXPECT_THAT(user.texts("portBox"), ElementsAre("Santos", "Rotterdam", "Shanghai,CN"));
    EXPECT_THAT(user.texts("workDayBox"), ElementsAre("2.00", "0.00", "0.00"));
    EXPECT_EQ(totals(user), NO_TOTALS);
    user.tap("portRow[0]/actionCallout");
    user.screenshot("rotation-menu");
    user.tap("portRow[0]/actionCallout");

    calculate(user);
    EXPECT_FALSE(user.shows("bottomBar"));
    EXPECT_NEAR(user.text("portRow[1]/distanceBox").toDouble(), 5450, 150);
    EXPECT_NEAR(user.text("totals/distanceBox").toDouble(), 16000, 500);
}

TEST(PortSection, EveryRoadOutAppliesAPendingEdit)
{
    ThreePorts user;
    user.usesTouch = true;
    const std::function<void()> roads[]{
        [&] { user.tap("tab3"); },
        [&] { user.tap("tab1"); },
        [&] { user.tap("nextBtn"); },
        [&] { user.tap("backBtn"); },
        [&] { user.swipe("totals", -1); },
        [&] { user.swipe("totals", 1); },
        [&] { user.tap("keyhide"); },
        [&] { user.tap("portRow[0]/portBox"); },
        [&] { user.app().pushView(ScreenId::Record); },
    };
    int days = 0;
    for (const auto &leave : roads) {
        user.tap("tab2");
        // The count replaces the row's previous idle days, so the third road expects 13.54 + 3 =
        // 16.54. A road that did not apply its edit would leave the total of the road before.
        user.enterNumber("portRow[0]/idleDayBox", QString::number(++days));
        leave();
        EXPECT_NEAR(voyage().ttlTime, 13.54 + days, 1e-9) << "road " << days;
        EXPECT_FALSE(user.shows("numberKeyboard")) << "road " << days;
    }
}

TEST(PortSection, ARefreshSparesTheFieldBeingTypedInAndItsPendingRebuild)
{
    ThreePorts user;
    // The trailing point exists only during typing, and a refresh that rewrote the field would
    // lose it. The labels around it must change language all the same.
    user.enterNumber("totals/speedBox", "10.");
    user.app().initLocale(Texts::CHINESE);
    EXPECT_EQ(user.text("portRow[0]/portNoBox"), "1 港口");
    EXPECT_EQ(user.text("portRow[0]/taskCallout"), "装货");
    EXPECT_EQ(user.text("totals/speedBox"), "10.");
    user.tap("keyhide");
    EXPECT_EQ(user.text("totals/speedBox"), "10.00");
    EXPECT_EQ(user.text("totals/ttlTimeBox"), "16.25");
}

TEST(PortSection, EachLegKeepsWhatWasTypedForIt)
{
    ThreePorts user;
    user.enterNumber("totals/speedBox", "10");
    user.enterNumber("portRow[1]/distanceBox", "1000");
    // Typing days gives this leg a speed of its own and leaves the other at 10. The total speed
    // becomes the average: 3900 miles over 14.87 days, or 10.93.
    user.enterNumber("portRow[1]/seaDayBox", "4.87");
    user.tap("keyhide");
    EXPECT_THAT(user.texts("portRow/seaDayBox"), ElementsAre("4.87", "10.00"));
    EXPECT_THAT(user.texts("speedBox"), ElementsAre("10.93", "12.83", "10.00"));

    // Both fields show fewer decimals than their speeds have.
    const QList<PortObject> before = openEstimate().pData;
    // Entering and leaving a field without typing must not write its rounded text back, which
    // would overwrite the exact speeds of the legs.
    for (const QString field : {"totals/speedBox", "portRow[1]/speedBox"}) {
        user.tap(field);
        user.tap("keyprev");
        user.tap("keyhide");
    }
    EXPECT_EQ(openEstimate().pData, before);
    EXPECT_FALSE(voyage().useOneSpeed);
}

TEST(PortSection, ShowsAScheduleOnlyWhileTheLegsFitTheRows)
{
    ThreePorts user;
    user.pickAction("portRow[1]", "insertRow");
    EXPECT_THAT(user.texts("portBox"), ElementsAre("Rotterdam", "", "Santos", "Singapore"));
    EXPECT_EQ(totals(user), NO_TOTALS);
    EXPECT_FALSE(user.shows("portRow/etaBox"));
    user.pickAction("portRow[1]", "deleteRow");
    EXPECT_EQ(totals(user), AS_CALCULATED);

    user.pickAction("portRow[2]", "moveUpRow");
    // The new order cannot be calculated now, but the legs of the old one are kept: moving
    // Singapore back down restores the totals without any request.
    user.service().stop();
    calculate(user);
    EXPECT_THAT(user.messages(), SizeIs(1));
    EXPECT_EQ(totals(user), NO_TOTALS);
    EXPECT_TRUE(user.shows("bottomBar"));

    user.pickAction("portRow[1]", "moveDownRow");
    EXPECT_EQ(totals(user), AS_CALCULATED);
    user.fill("portRow[2]/portBox", "Shang");
    user.pick("Shanghai,CN");
    EXPECT_EQ(totals(user), NO_TOTALS);
}

TEST(PortSection, FollowsARotationThatWasChangedElsewhere)
{
    ThreePorts user;
    user.tap("tab1");
    // The two moves cancel out, so the legs fit again and show their days at speed 12.
    user.choosePortAction(1, "actMoveDownPort");
    user.choosePortAction(2, "actMoveUpPort");
    user.tap("tab2");
    EXPECT_THAT(user.texts("portRow/seaDayBox"), ElementsAre("5.21", "8.33"));

    voyage().resetData();
    voyage().appendPort({.PortID = "RP1", .PortName = "Suez Canal"});
    user.tap("tab2");
    EXPECT_THAT(user.texts("portNoBox"), ElementsAre("1 Routing"));
    EXPECT_FALSE(user.shows("bottomBar"));
    user.screenshot("rotation-via");
}

TEST(PortSection, LosesTheEmptyRowThatAFailingRequestFromTheMapDrops)
{
    ThreePorts user;
    user.pickAction("portRow[1]", "insertRow");
    user.service().kill();
    user.tap("tab1");
    user.tap("calcBtn");
    user.tap("tab2");
    user.advance(std::chrono::seconds(4));
    EXPECT_THAT(user.texts("portBox"), ElementsAre("Rotterdam", "Santos", "Singapore"));
}

TEST(PortSection, TakesNoKeysOnceItIsHiddenOrCovered)
{
    ThreePorts user;
    // Space would open the date picker if the button still took keys after the swipe to the map.
    user.find("etdBtn")->forceActiveFocus();
    user.swipe("sectionTitle", 1);
    ASSERT_TRUE(user.shows("myMap"));
    user.press(Qt::Key_Space);
    EXPECT_FALSE(user.shows("etdDate"));

    user.tap("tab2");
    user.tap("totals/speedBox");
    user.service().kill();
    user.app().defaultSignIn();
    EXPECT_EQ(user.activeView(), "LoginView");
    user.type("5");
    EXPECT_FALSE(user.shows("numberKeyboard"));
    EXPECT_EQ(voyage().speed, 12);
}

TEST(PortSection, RowsCarryTheIdOfTheEstimateWhereItFits)
{
    ThreePorts user;
    // The first element names the pair type, which lets the second be written in plain braces. 42
    // is copied to the rows as it is; 1e12 exceeds a 32-bit int and becomes 0.
    for (const auto &[estiID, carried] : {std::pair{42.0, 42}, {1e12, 0}}) {
        openEstimate().EstiID = estiID;
        user.tap("tab2");
        EXPECT_EQ(openEstimate().pData[0].EstiID, carried);
    }
}

TEST(PortSection, ScrollsToTheTappedField)
{
    ThreePorts user;
    const double top = user.bounds("portSection/scroller").top();
    const QRectF speed = user.bounds("totals/speedBox");
    user.tap("totals/speedBox");
    // The field was already in view, so nothing may scroll.
    EXPECT_EQ(user.bounds("totals/speedBox"), speed);

    user.tap("keyhide");
    user.tap("portRow[1]/speedBox");
    EXPECT_EQ(user.bounds("portRow[1]/speedBox").bottom(), top + 400);

    // Scrolling leaves the keypad open, and the next key brings the field back.
    user.drag({5, 200}, {5, 400});
    user.tap("keyprev");
    EXPECT_EQ(user.bounds("portRow[1]/speedBox").bottom(), top + 400);

    // Closing the keypad does not.
    user.drag({5, 200}, {5, 400});
    const QRectF scrolled = user.bounds("totals");
    user.tap("keyhide");
    EXPECT_EQ(user.bounds("totals"), scrolled);

    // A port field is brought up by its row's top edge, not by its own bottom edge as the number
    // field above.
    user.tap("portRow[1]/portBox");
    EXPECT_EQ(user.bounds("portRow[1]").top(), top);
}

} // namespace
} // namespace brellix::test
