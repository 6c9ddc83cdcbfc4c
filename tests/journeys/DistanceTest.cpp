#include "journeys/MapJourney.h"

#include "utils/NumberUtils.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace brellix::test {
namespace {

double miles(MapJourney &user)
{
    return user.figures().value(0).remove(',').toDouble();
}

QString seaDaysAt(double knots)
{
    return NumberUtils::toFixed(voyage().ttlDistance / (knots * 24), 2);
}

TEST_P(EveryPhone, RotterdamToSingaporeGoesBySuezUntilThatIsClosedOnTheMap)
{
    MapJourney user(GetParam());
    user.startSignedIn();
    user.photograph("distance-empty");
    user.fill("portCbx", "Ro");
    user.photograph("distance-search");
    user.pick("Rotterdam,NL");
    EXPECT_EQ(user.property("portCbx", "placeholderText"), Texts::get("inputNextPort"));
    pickPorts(user, {"Singapore"});
    EXPECT_THAT(user.portLabels(), ElementsAre("(1) Rotterdam", "(2) Singapore"));
    EXPECT_THAT(user.figures(), IsEmpty());

    calculate(user);
    user.photograph("distance-route");
    EXPECT_NEAR(miles(user), 8300, 200);
    EXPECT_EQ(user.text("ttlDistanceLabel"), QLocale("en").toString(voyage().ttlDistance, 'f', 1));
    EXPECT_EQ(user.text("ttlDayLabel"), seaDaysAt(12));
    const QRectF clear = user.bounds("myMap").adjusted(0, 0, -user.bounds("RouteBtn").width(), 0);
    EXPECT_TRUE(clear.contains(user.positionOf(user.line().front())));
    EXPECT_TRUE(clear.contains(user.positionOf(user.line().back())));

    user.tap("RouteBtn");
    user.tap("routeNoteBtn");
    user.photograph("distance-route-points");
    user.tap("routeNoteBtn");
    user.chooseRouteState("Suez Canal", "notAllowViaRoute");
    user.tapAt(user.positionOf(user.routePoint("Suez Canal").graphic->point()));
    user.photograph("distance-route-states");
    user.tapAt(user.positionOf(user.routePoint("Suez Canal").graphic->point()));
    user.tap("routeBar/closeCross");
    calculate(user);
    user.photograph("distance-cape");
    EXPECT_NEAR(miles(user), 11'800, 300);
    EXPECT_LT(std::ranges::min(user.line(), {}, &MapPoint::y).latitude(), -34);

    user.tap("detailBtn");
    EXPECT_FALSE(user.shows("myMap"));
}

TEST(DistanceJourney, APacificCrossingIsOneLineHoweverOftenItIsDrawn)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Shanghai", "Los Angeles", "Yokohama"});
    calculate(user);
    user.photograph("distance-pacific");

    const std::vector<MapPoint> line = user.line();
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(std::ranges::max(line, {}, &MapPoint::x).longitude(), 360 - 118.26, 1);
    EXPECT_NEAR(line.back().longitude(), 139.7, 1);
    const auto jump = std::ranges::adjacent_find(
        line, [](MapPoint a, MapPoint b) { return std::abs(a.longitude() - b.longitude()) > 3; });
    EXPECT_EQ(jump, line.end());
    EXPECT_GT(std::abs(user.map().camera().viewport().centre.longitude()), 150);

    const QList<RouteLeg> legs = voyage().routePoints;
    user.tap("tab1");
    EXPECT_TRUE(voyage().routePoints == legs);
    EXPECT_TRUE(user.line() == line);
}

TEST_P(EveryPhone, VesselAndSpeedChangeTheSeaDaysAndClearBeginsAnew)
{
    MapJourney user(GetParam());
    user.startSignedIn();
    const auto speedLabel = [](const QString &knots) {
        return Texts::get("dSPEED") + ' ' + knots + Texts::get("dKnot");
    };
    pickPorts(user, {"Santos", "Hamburg"});
    calculate(user);

    user.tap("vslBtn");
    user.photograph("distance-vessels");
    user.pick("Kamsarmax 82K");
    user.advance(1000ms);
    EXPECT_EQ(user.text("vslBtn"), "Kamsarmax 82K");
    EXPECT_EQ(user.text("speedSpinner"), speedLabel("11.5"));
    EXPECT_EQ(user.text("ttlDayLabel"), seaDaysAt(11.5));

    user.tap("speedSpinner");
    user.tapText("wholeList/spinnerRow", "13");
    user.tapText("partList/spinnerRow", "52");
    user.photograph("distance-speed");
    user.tap("speedSpinner");
    EXPECT_EQ(user.text("speedSpinner"), speedLabel("13.52"));
    EXPECT_EQ(user.text("ttlDayLabel"), seaDaysAt(13.52));

    user.fill("portCbx", "Sin");
    user.tap("clearBtn");
    EXPECT_EQ(user.text("portCbx"), "");
    EXPECT_EQ(user.property("portCbx", "placeholderText"), Texts::get("inputPort"));
    EXPECT_EQ(user.text("vslBtn"), Texts::get("eSelectVessel"));
    EXPECT_EQ(user.text("speedSpinner"), speedLabel("12.00"));
    EXPECT_THAT(user.portLabels(), IsEmpty());
    EXPECT_THAT(user.line(), IsEmpty());
    EXPECT_THAT(user.figures(), IsEmpty());
    pickPorts(user, {"Santos"});
    EXPECT_THAT(rotation(), ElementsAre("Santos"));
}

TEST(DistanceJourney, AVesselCountsOnceItsParticularsHaveComeHoweverLate)
{
    constexpr char PARTICULARS[] = "InParamATEstiShipQry";
    ScriptedService service;
    MapJourney user(service);
    user.startSignedIn();
    voyage().setShipList({{"", "Select Vessel"}, {"7", "Aurora"}, {"8", "Boreas"}});
    pickVessel(user, "Aurora");
    EXPECT_EQ(user.text("speedSpinner"), "Speed 12 kn");

    const QVariantMap aurora{{"shipID", "7"}, {"shipName", "Aurora"}, {"ladenEcoSpeed", 14.5}};
    service.answer(PARTICULARS, QVariant(QVariantList{aurora}));
    EXPECT_EQ(user.text("speedSpinner"), "Speed 14.5 kn");

    for (const Answer &failure : {Answer(Fault{"Down"}), Answer(QVariant(QVariantList()))}) {
        pickVessel(user, "Boreas");
        EXPECT_EQ(openEstimate().shipID, "7");
        service.answer(PARTICULARS, failure);
        EXPECT_EQ(user.text("vslBtn"), "Aurora");
    }

    pickVessel(user, "Select Vessel");
    EXPECT_EQ(openEstimate().shipID, "");
    user.app().initLocale(Texts::CHINESE);
    EXPECT_EQ(user.text("vslBtn"), "选择船舶");
    EXPECT_EQ(voyage().shipList().first().label, "选择船舶");
    EXPECT_EQ(user.text("speedSpinner"), "航速 14.5节");
}

TEST(DistanceJourney, TheCalculateButtonWorksUntilTheServiceHasAnswered)
{
    ScriptedService service;
    MapJourney user(service);
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Singapore"});
    constexpr char DISTANCE[] = "InParamATCalcDis4Mobile";
    calculate(user);
    EXPECT_FALSE(user.shows("busyIndicator"));
    EXPECT_FALSE(user.property("calcBtn", "enabled").toBool());
    EXPECT_TRUE(user.shows("calcBtn/calcBusy"));
    user.photograph("distance-calculating");

    user.tap("calcBtn");
    user.advance(300ms);
    EXPECT_EQ(service.calls(DISTANCE).size(), 1);
    service.answer(DISTANCE, Fault{"Down"});
    EXPECT_TRUE(user.property("calcBtn", "enabled").toBool());
    EXPECT_FALSE(user.shows("calcBtn/calcBusy"));
}

TEST(DistanceJourney, AVesselsSpeedReachesTheRotationThatTheUserHasMovedOnTo)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Santos", "Hamburg"});
    calculate(user);
    user.tap("vslBtn");
    user.pick("Kamsarmax 82K");
    user.tap("detailBtn");
    user.advance(1000ms);
    EXPECT_EQ(user.text("ttlSeaTimeBox"), seaDaysAt(11.5));
}

TEST_P(EveryPhone, TheGuestSeesTheRouteButNoFigures)
{
    MapJourney user(GetParam());
    user.startAsGuest();
    pickPorts(user, {"Rotterdam", "Singapore"});
    calculate(user);
    user.photograph("distance-guest");
    EXPECT_THAT(user.line(), testing::Not(IsEmpty()));
    EXPECT_THAT(user.figures(), ElementsAre("...", "..."));
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("errorDemoTip2")));

    user.advance(5s);
    user.tap("detailBtn");
    EXPECT_TRUE(user.shows("myMap"));
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("errorDemoTip2")));
}

TEST(DistanceJourney, AGuestNeverFindsTheSectionThatTheLastUserLeftOpen)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Hamburg"});
    calculate(user);
    user.tap("detailBtn");
    user.openMenuItem("loginBtn");
    user.tap("btnGuestSign");
    EXPECT_EQ(user.app().navigator()->viewNav()->firstView()->currentState(),
              DistanceViewState::Default);
    EXPECT_THAT(user.figures(), IsEmpty());
}

TEST(DistanceJourney, AServiceThatStopsCostsNoEntryAndLeavesNoOldDistance)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Singapore"});
    calculate(user);
    user.choosePortAction(2, "actMoveUpPort");
    user.service().kill();
    calculate(user);
    user.photograph("distance-failure");
    EXPECT_THAT(user.messages(),
                ElementsAre("Failed to connect with server. Please try again later."));
    user.tap("alertCloseBtn");

    user.tap("tab1");
    EXPECT_THAT(user.portLabels(), ElementsAre("(1) Singapore", "(2) Rotterdam"));
    EXPECT_THAT(user.line(), IsEmpty());
    EXPECT_THAT(user.figures(), ElementsAre("–", "–"));
    EXPECT_TRUE(voyage().portChanged);

    user.service().restart();
    calculate(user);
    EXPECT_NEAR(miles(user), 8300, 200);
}

TEST_P(EveryPhone, FeedbackIsKeptUntilTheServiceHasTakenIt)
{
    constexpr char SUGGEST[] = "InParamSMUserSuggestAdd";
    ScriptedService service;
    MapJourney user(service, GetParam());
    user.startSignedIn();
    const auto dismiss = [&](const QString &key) {
        EXPECT_THAT(user.messages(), ElementsAre(Texts::get(key)));
        user.tap("alertCloseBtn");
    };

    user.tap("bugBtn");
    user.photograph("distance-feedback");
    user.tap("bugSubmitBtn");
    dismiss("bugEmptyErr");
    user.fill("bugText", " Add Kribi ");
    user.tap("bugSubmitBtn");
    service.answer(SUGGEST, QVariant(false));
    dismiss("bugSubmitFailed");

    user.tap("tab1");
    user.tap("bugBtn");
    user.tap("bugSubmitBtn");
    service.answer(SUGGEST, QVariant(true));
    dismiss("bugSubmited");
    EXPECT_EQ(service.calls(SUGGEST).size(), 2);
    EXPECT_EQ(service.lastCall(SUGGEST).field("SuggestContent"), " Add Kribi ");
    EXPECT_TRUE(user.shows("portCbx"));
    user.tap("bugBtn");
    EXPECT_EQ(user.text("bugText"), "");
}

TEST_P(EveryPhone, TheChosenBasemapOutlivesTheRunAndSaysWhatIsWrongWithIt)
{
    MapJourney user(GetParam());
    user.startSignedIn();
    const auto chooseOcean = [&] {
        user.tap("mapOptionBtn");
        user.photograph("distance-basemaps");
        user.pick("Ocean Map (Max Level 16)");
    };
    chooseOcean();
    user.platform().settings.BASEMAP_SERVICE_ROOT = "http://127.0.0.1:1/services";
    user.start();
    pickPorts(user, {"Rotterdam", "Singapore"});
    calculate(user);
    user.photograph("distance-no-basemap");
    EXPECT_EQ(user.text("mapStatus"), Texts::get("mapNotSetUp"));
    EXPECT_THAT(user.line(), testing::Not(IsEmpty()));

    chooseOcean();
    EXPECT_TRUE(waitUntil([&] { return user.map().statusKey() == "mapUnreachable"; }));
    user.tap("mapOptionBtn");
    user.pick("Offline Map (Max Level 7)");
    EXPECT_FALSE(user.shows("mapStatus"));
}

} // namespace
} // namespace brellix::test
