/*
 * Follows a port rotation from request to schedule: ports are picked, a distance reply is played
 * in, and the rows, totals and dates are compared with worked figures. Stored legs count only
 * while both the rotation and the excluded passages match those they were found for, and most
 * tests change one of the two before or after the reply. The rest cover failed requests, signing
 * in again, loading a saved estimate and starting afresh.
 */
#include "data/LocalDataManager.h"
#include "estimate/EstimateRecord.h"
#include "session/GClient.h"
#include "voyage/Voyage.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace brellix::test {
namespace {

using Numbers = QList<double>;
constexpr char FAILURE[] = "Failed to connect with server. Please try again later.";

TEST_F(Voyage, BuildsTheScheduleFromTheServicesReply)
{
    // The two empty ids make blank rows, so B is row 3 until the reply arrives. Blank rows are
    // left out of the request and are gone from the result.
    pick("A,,,B,C");
    rows()[0].PortIdleDays = 0.5;
    rows()[0].PortWorkDays = 1;
    rows()[3].PortWorkDays = 2;
    data.estiInputData.marginSeaDays = 1;
    data.estiInputData.marginIdleDays = data.estiInputData.marginWorkDays = 0.5;
    data.portChanged = true;
    bool drawn = false;
    // Records whether the calculation had already ended when the redraw was announced.
    QObject::connect(&data, &DataUtils::needReDrawChanged, [&] { drawn = !data.isCalculating(); });

    calculate({1500, 2400});

    EXPECT_EQ(service.lastCall(DISTANCE).field("PortStr"), "A,B,C");
    EXPECT_EQ(service.lastCall(DISTANCE).field("ExcRoutePoint"),
              "-2,19665,53829,13567,25091,22445,61705");
    EXPECT_EQ(column(&PortObject::PortName), QStringList({"Port A", "Port B", "Port C"}));
    // At 12 knots a day covers 288 miles, so 1500 miles take 5.208 days and 2400 take 8.333, both
    // rounded to two decimals.
    EXPECT_EQ(column(&PortObject::SeaDays), Numbers({0, 5.21, 8.33}));
    // The dates build on the rounded days. A is left after 1.5 days in port, and 5.21 days later,
    // or 5 days 5 hours 2 minutes, B is reached at 01:02.
    EXPECT_EQ(column(&PortObject::ArrivalDate),
              QStringList({"03/01 08:00", "03/08 01:02", "03/18 08:57"}));
    EXPECT_EQ(column(&PortObject::DepartureDate),
              QStringList({"03/02 20:00", "03/10 01:02", "03/18 08:57"}));
    EXPECT_EQ(data.ttlDistance, 3900);
    // Sea time is 5.21 + 8.33 + 1 margin = 14.54. Port time adds 3 working and 0.5 idle days, each
    // with a margin of 0.5, which makes 19.04.
    EXPECT_DOUBLE_EQ(data.ttlTime, 19.04);
    EXPECT_DOUBLE_EQ(data.ttlSeaTime, 14.54);
    // The three margins add 2 days to the last departure; they aren't spread over the rows.
    EXPECT_EQ(data.etaDate.toString("MM/dd HH:mm"), "03/20 08:57");
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(data.portChanged);
}

TEST_F(Voyage, SailsEachLegAtItsOwnSpeedOrElseAtTheWorkingSpeed)
{
    pick("A,B,C");
    data.useOneSpeed = false;
    rows()[1].Speed = 10;
    calculate({1200, 600});
    // The leg to B runs at its own 10 knots, 1200 / 240 = 5 days. The leg to C has no speed and
    // falls back to 12, 600 / 288 = 2.08.
    EXPECT_EQ(column(&PortObject::SeaDays), Numbers({0, 5, 2.08}));
    // The overall speed is worked out from the rounded days, so it differs slightly from 1800 /
    // 170.
    EXPECT_DOUBLE_EQ(data.speed, 1800 / (7.08 * 24));

    LocalDataManager::setDefaultSpeed(12.5);
    data.useOneSpeed = true;
    // A speed of 0 brings in the stored default: 1200 / 300 = 4 and 600 / 300 = 2. The 10 knots of
    // row 1 no longer count.
    data.speed = 0;
    data.buildPortResult();
    EXPECT_EQ(column(&PortObject::SeaDays), Numbers({0, 4, 2}));
    EXPECT_EQ(data.speed, 12.5);

    // So many days lead past any date that can be shown, and the next arrival becomes empty text.
    rows()[1].PortIdleDays = 1e300;
    data.buildPortResult();
    EXPECT_EQ(rows()[2].ArrivalDate, "");
}

TEST_F(Voyage, NeverWritesStoredLegsOverAnotherRotation)
{
    pick("A,B,C");
    rows()[2].PortCharge = 9000;
    calculate({1500, 2400});
    // Clears the mark left by the calculation, so that the check below sees only what the rebuild
    // does.
    data.setNeedReDraw(false);

    data.upMovePort(2);
    data.buildPortResult();
    EXPECT_FALSE(data.legsFitRows());
    EXPECT_EQ(data.createPortStr(), "A,C,B");
    // The charge belongs to port C and moves with its row, unlike the legs, which belong to the
    // order of the ports.
    EXPECT_EQ(column(&PortObject::PortCharge), Numbers({0, 9000, 0}));
    EXPECT_EQ(data.ttlTime, 0);
    EXPECT_FALSE(data.needReDraw());

    // Restores the old order, and the stored legs fit again without a new request.
    data.downMovePort(1);
    data.buildPortResult();
    EXPECT_EQ(column(&PortObject::Distance), Numbers({0, 1500, 2400}));
}

TEST_F(Voyage, AppliesAReplyOnlyToTheRotationThatAskedForIt)
{
    // Even a blank row counts as a change. The last case ends with the same ports as before, so
    // comparing port names alone wouldn't reject the old reply.
    const std::function<void()> changes[] = {
        [&] { data.upMovePort(1); },
        [&] { data.appendPort(); },
        [&] { data.resetData(), pick("A,B"); },
    };
    for (const auto &change : changes) {
        data.resetData();
        pick("A,B");
        data.getDistance();
        change();
        service.answer(DISTANCE, route("A,B", {100}));
        EXPECT_TRUE(data.routePoints.isEmpty());
        EXPECT_FALSE(data.isCalculating());
    }

    data.getDistance();
    // The service may answer with another id for a port. With the rotation untouched the row takes
    // it over, and the legs fit the new id.
    service.answer(DISTANCE, route("A,B2", {100}));
    EXPECT_EQ(data.createPortStr(), "A,B2");
    EXPECT_TRUE(data.legsFitRows());
}

TEST_F(Voyage, LetsNoLateReplyReplaceTheRouteForOtherExclusions)
{
    pick("A,B");
    data.getDistance();
    const ServiceCall byTheCanal = service.lastCall(DISTANCE);
    data.excRouteStr = "23048";
    data.getDistance();

    service.answer(service.lastCall(DISTANCE), route("A,B", {11'800}));
    // The older request is answered last, and its 8300 miles must not replace the route found for
    // the newer exclusions.
    service.answer(byTheCanal, route("A,B", {8300}));
    EXPECT_EQ(data.ttlDistance, 11'800);
}

TEST_F(Voyage, LegsFoundUnderOtherExclusionsNoLongerFit)
{
    pick("A,B");
    calculate({8300});
    data.setNeedReDraw(false);

    data.excRouteStr += ",23048";
    data.buildPortResult();
    EXPECT_FALSE(data.legsFitRows());
    EXPECT_EQ(data.ttlSeaTime, 0);
    EXPECT_FALSE(data.needReDraw());

    // The same codes in another order avoid the same.
    QStringList codes = QString(DataUtils::BUILT_IN_EXCLUSIONS).split(',');
    // Reversing the codes changes the text but not the set, so the two must not be compared as
    // plain strings.
    std::ranges::reverse(codes);
    data.excRouteStr = codes.join(',');
    EXPECT_TRUE(data.legsFitRows());

    // A reply to a request sent before a passage was closed is kept, but shown nowhere.
    data.getDistance();
    data.excRouteStr = "23048";
    service.answer(DISTANCE, route("A,B", {8300}));
    EXPECT_FALSE(data.legsFitRows());
    EXPECT_FALSE(data.needReDraw());
    EXPECT_FALSE(data.isCalculating());
    // These are the exclusions the request was sent with, so the legs fit again without asking
    // anew.
    data.excRouteStr = codes.join(',');
    EXPECT_TRUE(data.legsFitRows());
}

TEST_F(Voyage, ChangesNothingWithoutTwoPortsOrAUsableReply)
{
    // One named port and a blank row make no leg, so nothing may be sent.
    pick("A,");
    data.getDistance();
    EXPECT_FALSE(data.isCalculating());
    EXPECT_TRUE(service.calls(DISTANCE).isEmpty());

    pick("B");
    calculate({100});
    const EstiInputData before = data.estiInputData;
    // From no value at all to legs that don't match the rows: the fifth reply has a blank port and
    // the last one a port too many. Each must leave the earlier result of 100 miles as it was.
    for (const QVariant &reply : QVariantList{{},
                                              7,
                                              R"({"success":false})",
                                              R"({"success":true})",
                                              route("A,", {50}),
                                              route("A,B,C", {1, 2})}) {
        data.getDistance();
        service.answer(DISTANCE, reply);
        EXPECT_FALSE(data.isCalculating());
        EXPECT_EQ(data.estiInputData, before);
        EXPECT_EQ(data.ttlDistance, 100);
        // Emptying the messages on each pass proves one message per bad reply.
        EXPECT_EQ(std::exchange(host.messages, {}), QStringList{Texts::get("dNoRoute")});
    }
}

TEST_F(Voyage, ReportsAFailedRequest)
{
    pick("A,B");
    data.getDistance();
    service.answer(DISTANCE, Fault{"Account at another location of your login"});
    EXPECT_EQ(host.logouts, QList<bool>{true});

    Texts::setLocale(Texts::CHINESE);
    data.getDistance();
    // The request is left unanswered, and moving the test clock makes it time out without a real
    // wait.
    platform.clock.advance(20s);
    service.settle();
    // The list was never emptied, so this also shows that the logout above brought no message of
    // its own.
    EXPECT_EQ(host.messages, QStringList{"计算失败！可能与服务器的网络连接不畅，请稍后再试！"});
    EXPECT_FALSE(data.isCalculating());
}

TEST_F(Voyage, SignsInAgainOnceInARow)
{
    pick("A,B");
    // Each distance request times out, including the one repeated after the sign-in. That second
    // failure has to end in a message, not in another sign-in.
    service.on(DISTANCE, TIMED_OUT);
    data.getDistance();
    service.settle();
    ASSERT_EQ(host.signIns.size(), 1);
    EXPECT_FALSE(data.isCalculating());

    GClient::getInstance().userInfo.uuid = "new token";
    host.completeSignIn();
    EXPECT_EQ(service.lastCall(DISTANCE).token(), "new token");
    EXPECT_TRUE(host.signIns.isEmpty());
    EXPECT_EQ(host.messages, QStringList{FAILURE});

    // Neither that nor a sign-in that failed is held against the user's next attempt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        data.getDistance();
        service.settle();
        // Taking the sign-in away without completing it stands for one that failed, and the next
        // pass must still get a new one.
        EXPECT_EQ(std::exchange(host.signIns, {}).size(), 1);
    }
}

TEST_F(Voyage, OpensASavedEstimateWhateverWasBeingEdited)
{
    pick("A,B,C");
    data.useOneSpeed = false;
    rows()[1].Speed = 10;
    calculate({1200, 600});
    const auto saved =
        decodeEstiContent(buildEstiContent(data.estiInputData, {}, "-1", data.routePoints));
    ASSERT_TRUE(saved);

    data.resetData();
    pick("X,Y");
    // Leaves an unfinished edit behind, so anything not replaced by loading shows up in the checks
    // below.
    data.portChanged = true;
    data.loadRecordData(*saved);

    EXPECT_FALSE(data.portChanged);
    EXPECT_EQ(data.excRouteStr, "-1");
    EXPECT_EQ(data.ttlDistance, 1800);
    // The speed after loading comes from unrounded hours: 1200 / 10 + 600 / 12 = 170. Only the
    // rebuild goes back to the rounded 5 + 2.08 days.
    EXPECT_DOUBLE_EQ(data.speed, 1800.0 / 170);
    data.buildPortResult();
    EXPECT_DOUBLE_EQ(data.ttlSeaTime, 7.08);
}

TEST_F(Voyage, BeginsAnewFromTheUsersDefaults)
{
    LocalDataManager::setDefaultSpeed(14);
    data.defaultExRouteStr = "-1,6";
    data.useOneSpeed = false;
    pick("A,B");
    calculate({336});

    data.resetData();
    pick("A,B");
    rows()[1].Speed = 12;
    // The ports are the same as before the reset, but the legs found for them are gone.
    EXPECT_FALSE(data.legsFitRows());
    calculate({336});
    // 336 miles at the default of 14 knots take one day. With the row's 12 knots it would be 1.17,
    // so the reset must also have returned to one speed for all legs.
    EXPECT_EQ(data.ttlSeaTime, 1);
    EXPECT_EQ(service.lastCall(DISTANCE).field("ExcRoutePoint"), "-1,6");

    for (const auto &[stored, expected] :
         {std::pair("6", "6"), {"", DataUtils::BUILT_IN_EXCLUSIONS}}) {
        LocalDataManager::saveGlobalData("excRouteStr", stored);
        // The stored text is picked up at a start, so the restart has to come between saving and
        // checking. Empty text means the built-in exclusions.
        platform.restart();
        EXPECT_EQ(DataUtils::getInstance().excRouteStr, expected);
    }
}

} // namespace
} // namespace brellix::test
