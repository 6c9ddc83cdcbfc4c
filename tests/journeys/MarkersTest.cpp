/*
 * Checks the actions on port markers and route points, and how they change the rotation, the drawn
 * route and the exclusions sent with a request. Changing the rotation discards the route. Closing
 * a passage or ticking an area only takes it off the map, and it returns once the exclusions are
 * as before. Most tests calculate against the service, while one scripts the answers in order to
 * read the exact text of the request.
 */
#include "journeys/MapJourney.h"

#include "estimate/EstimateRecord.h"
#include "localdb/PortDbService.h"
#include "views/VoyageTexts.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace brellix::test {
namespace {

const QString SUEZ = "23048";

QStringList exclusions()
{
    return voyage().excRouteStr.split(',');
}

QStringList builtInExclusions()
{
    return QString(DataUtils::BUILT_IN_EXCLUSIONS).split(',');
}

TEST_P(EveryPhone, MarkersAreMovedWholeAndDeleted)
{
    MapJourney user(GetParam());
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Santos", "Singapore"});
    calculate(user);
    // Gives the row values of its own, so that a move which carried only the port and left the
    // rest behind would show. The reference is not used after the first move, since the rows then
    // change places.
    PortObject &santos = openEstimate().pData[1];
    santos.setTask(PortObject::TASK_DISCHARGING, PortObject::TASK_DISCHARGING);
    santos.PortWorkDays = 3;
    santos.PortCharge = 42'000;

    // The line begins at the first port, so this taps the marker of Rotterdam.
    user.tapAt(user.positionOf(user.line().front()));
    user.photograph("distance-port-actions");
    user.pick(Texts::get("actMoveToPort"));
    user.photograph("distance-port-positions");
    user.pick(Texts::get("afterPostion") + " Santos");
    EXPECT_THAT(user.portLabels(), ElementsAre("(1) Santos", "(2) Rotterdam", "(3) Singapore"));
    EXPECT_THAT(user.line(), IsEmpty());
    EXPECT_THAT(user.figures(), IsEmpty());

    user.choosePortAction(1, "actMoveToPort");
    user.pick(Texts::get("afterPostion") + " Singapore");
    EXPECT_THAT(rotation(), ElementsAre("Rotterdam", "Singapore", "Santos"));
    const PortObject moved = openEstimate().pData.last();
    EXPECT_EQ(moved.TaskType, PortObject::TASK_DISCHARGING);
    EXPECT_EQ(moved.PortWorkDays, 3);
    EXPECT_EQ(moved.PortCharge, 42'000);

    // The rows run Rotterdam, Singapore, Santos. Moving the third to the front gives Santos,
    // Rotterdam, Singapore, and moving the second down then swaps the last two.
    user.choosePortAction(3, "actMoveToPort");
    user.pick(Texts::get("firstPostion"));
    user.choosePortAction(2, "actMoveDownPort");
    EXPECT_THAT(rotation(), ElementsAre("Santos", "Singapore", "Rotterdam"));
    user.choosePortAction(2, "actDeletePort");
    EXPECT_THAT(user.portLabels(), ElementsAre("(1) Santos", "(2) Rotterdam"));
}

TEST(MarkersJourney, ARowWithoutAMarkerMisleadsNeitherAPickNorAnAction)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Rotterdam"});
    voyage().appendPort();
    user.tap("tab1");
    pickPorts(user, {"Santos", "Singapore"});
    user.tap("tab1");
    EXPECT_THAT(rotation(), ElementsAre("Rotterdam", "", "Santos", "Singapore"));

    // The second marker belongs to Santos, which is the third row because the empty one has no
    // marker. Taking the number for a row would delete the empty row instead.
    user.choosePortAction(2, "actDeletePort");
    EXPECT_THAT(rotation(), ElementsAre("Rotterdam", "", "Singapore"));
    // The request drops the empty row from under the markers, even one that fails.
    user.service().kill();
    calculate(user);
    user.choosePortAction(2, "actDeletePort");
    EXPECT_THAT(rotation(), ElementsAre("Rotterdam"));
}

TEST(MarkersJourney, AMarkerAnswersATapWithinThirtyPixels)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Santos"});
    const QPoint marker = user.positionOf(MapPoint::fromDegrees(-46.30, -23.97));
    user.tapAt(marker + QPoint(31, 0));
    EXPECT_FALSE(user.shows("portActionList"));
    // This point is about 41 pixels away in a straight line but only 29 along each axis, so the
    // reach is a square and not a circle.
    user.tapAt(marker + QPoint(-29, -29));
    EXPECT_EQ(user.text("infoWinTitle"), "Santos,BR");
}

TEST(MarkersJourney, AViaPointIsAddedAndRemoved)
{
    const QString cape = "Cape Of Good Hope";
    MapJourney user;
    user.startSignedIn();
    user.tap("RouteBtn");
    // With no ports in the rotation there is no place for a via point, so the choice is refused
    // and the point's state stays as it was.
    user.chooseRouteState(cape, "viaRoute");
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("routePositionAlert")));
    EXPECT_EQ(user.routePoint(cape).state, RouteState::Allowed);
    user.tap("alertCloseBtn");
    user.tap("RouteBtn");

    pickPorts(user, {"Santos", "Rotterdam", "Singapore"});
    calculate(user);
    const double direct = voyage().ttlDistance;
    user.tap("RouteBtn");
    user.chooseRouteState(cape, "viaRoute");
    user.photograph("distance-via-positions");
    user.tap("voyRotationList/pickRow[0]");
    EXPECT_THAT(rotation(), ElementsAre("Santos", cape, "Rotterdam", "Singapore"));
    EXPECT_THAT(user.line(), IsEmpty());
    EXPECT_THAT(user.figures(), IsEmpty());

    user.chooseRouteState(cape, "viaRoute");
    // The point is moved and not added twice: it leaves its place before Rotterdam and goes behind
    // it.
    user.tap("voyRotationList/pickRow[2]");
    user.tap("RouteBtn");
    pickPorts(user, {"Shanghai"});
    EXPECT_THAT(rotation(), ElementsAre("Santos", "Rotterdam", cape, "Singapore", "Shanghai"));
    calculate(user);
    // Shanghai was added after the direct distance was measured, so the difference contains that
    // leg as well as the detour.
    EXPECT_GT(voyage().ttlDistance, direct + 5000);
    user.tap("RouteBtn");
    user.photograph("distance-via");
    EXPECT_EQ(user.routePoint(cape).state, RouteState::Via);

    // Allowing the point again also removes its row, and with it the route that was calculated
    // through it.
    user.chooseRouteState(cape, "allowViaRoute");
    EXPECT_THAT(rotation(), ElementsAre("Santos", "Rotterdam", "Singapore", "Shanghai"));
    EXPECT_THAT(user.line(), IsEmpty());
    EXPECT_THAT(user.figures(), IsEmpty());
}

TEST(MarkersJourney, TicksAndClosedPointsGoWithTheNextRequest)
{
    constexpr char DISTANCE[] = "InParamATCalcDis4Mobile";
    const auto point = [](const QString &name, const char *code, const char *lon,
                          const char *level) {
        return QVariantMap{{"routePointID", "RP" + name},
                           {"routePointName", name},
                           {"wayPointID", code},
                           {"longitude", lon},
                           {"latitude", "10"},
                           {"remark", level}};
    };
    ScriptedService service;
    // An empty answer is enough, because the test looks only at what was asked and never at a
    // route.
    service.on(DISTANCE, QVariant());
    service.on(
        "InParamSPRoutePointQry",
        QVariant(QVariantList{point("Closed", "19665", "40", "1"), point("Open", "5", "75", "1"),
                              point("Minor", "7", "60", "6"), point("Unused", "22445", "50", "")}));
    MapJourney user(service);
    user.startSignedIn();
    // Calculates and returns the exclusions of the request this sent.
    const auto asked = [&] {
        calculate(user);
        return service.lastCall(DISTANCE).field("ExcRoutePoint").toString();
    };

    user.tap("clearBtn");
    pickPorts(user, {"Rotterdam", "Singapore"});
    EXPECT_EQ(asked(), "-2,19665");

    user.tap("RouteBtn");
    // This point has "6" as its remark where the others shown have "1", and it appears only after
    // the camera move near the end.
    EXPECT_FALSE(user.routePoint("Minor").graphic->isVisible());
    user.tap("aslCheck");
    user.tap("piracyCheck");
    user.chooseRouteState("Open", "notAllowViaRoute");
    // Leaving by the cross must keep the ticks just as the button does, which is why the bar is
    // opened again to read them.
    user.tap("routeBar/closeCross");
    user.tap("RouteBtn");
    EXPECT_EQ(user.property("aslCheck", "checked"), true);
    EXPECT_EQ(user.property("piracyCheck", "checked"), false);
    user.tap("RouteBtn");
    // The two ticks have turned -2 into -1, and the code of the point just closed, 5, follows the
    // 19665 that was there from the start.
    EXPECT_EQ(voyage().excRouteStr, "-1,19665,5") << "The port rotation sends this as it stands.";
    EXPECT_EQ(asked(), "-1,19665,5");

    user.tap("RouteBtn");
    user.chooseRouteState("Open", "allowViaRoute");
    user.chooseRouteState("Closed", "allowViaRoute");
    user.map().camera().move({}, {}, 5);
    EXPECT_TRUE(user.routePoint("Minor").graphic->isVisible());
    user.tap("RouteBtn");
    // Once no point is closed any more, the request falls back to the built-in exclusions.
    EXPECT_EQ(asked(), DataUtils::BUILT_IN_EXCLUSIONS);
}

TEST_P(EveryPhone, AClosedPassageTakesTheRouteThatLedThroughItOffTheMap)
{
    MapJourney user(GetParam());
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Singapore"});
    calculate(user);
    user.tap("RouteBtn");
    user.chooseRouteState("Suez Canal", "notAllowViaRoute");
    EXPECT_THAT(user.line(), IsEmpty());
    // The result bar stays, with dashes for figures, whereas moving or deleting a port hides it.
    // The ports still stand, and only their distance is unknown.
    EXPECT_THAT(user.figures(), ElementsAre("–", "–"));
    user.photograph("distance-passage-closed");

    user.tap("routeBar/closeCross");
    user.tap("detailBtn");
    EXPECT_EQ(user.text("totals/distanceBox"), "–");
    EXPECT_TRUE(user.shows("bottomBar/calcBtn"));
    // Three steps lead from the port rotation, the second tab, to the report, the fifth, where the
    // warning is shown.
    for (int section = 0; section < 3; ++section)
        user.tap("nextBtn");
    EXPECT_TRUE(user.shows("routeWarning"));
    user.tap("tab2");
    user.tap("bottomBar/calcBtn");
    user.advance(3000ms);
    EXPECT_FALSE(user.shows("bottomBar"));
    // The way through the canal is far shorter than this, so the new route must lead around
    // Africa.
    EXPECT_GT(voyage().ttlDistance, 11'000);
    EXPECT_NE(user.text("totals/distanceBox"), "–");
}

TEST(MarkersJourney, ANewDefaultOrATickedAreaAlsoTakesTheRouteOff)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Singapore"});
    calculate(user);
    const QStringList bySuez = user.figures();
    const std::vector<MapPoint> line = user.line();

    // While no route point has been closed on the map, the next request avoids the new default.
    user.openMenuItem("menuSetting");
    user.tap("Route");
    user.tapText("routeChoice", "Suez Canal");
    user.tap("Route");
    user.tap("tab1");
    EXPECT_THAT(user.line(), IsEmpty());
    EXPECT_THAT(user.figures(), ElementsAre("–", "–"));
    user.openMenuItem("menuSetting");
    user.tap("Route");
    user.tapText("routeChoice", "Suez Canal");
    user.tap("Route");
    user.tap("tab1");
    // Choosing the same passage a second time withdraws the choice. The old figures and line are
    // back without a new calculation, so the route was kept and only hidden while the exclusions
    // differed from its own.
    EXPECT_EQ(user.figures(), bySuez);
    EXPECT_TRUE(user.line() == line);

    user.tap("RouteBtn");
    user.tap("aslCheck");
    EXPECT_THAT(user.line(), IsEmpty());
    EXPECT_THAT(user.figures(), ElementsAre("–", "–"));
    user.tap("aslCheck");
    EXPECT_EQ(user.figures(), bySuez);
    EXPECT_TRUE(user.line() == line);
}

TEST(MarkersJourney, AnOpenedEstimateShowsAtOnceAndKeepsItsOwnExclusions)
{
    MapJourney user;
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Singapore"});
    pickVessel(user, "Panamax 76K");
    user.tap("RouteBtn");
    user.chooseRouteState("Suez Canal", "notAllowViaRoute");
    user.tap("RouteBtn");
    calculate(user);
    const QStringList figures = user.figures();
    // The result is left empty, so the figures seen after opening have to come from the rows and
    // the legs.
    const QString saved =
        buildEstiContent(openEstimate(), {}, voyage().excRouteStr, voyage().routePoints);

    const auto openAndCheck = [&] {
        user.openMenuItem("menuHistory");
        voyage().loadRecordData(decodeEstiContent(saved).value());
        user.app().pushView(ScreenId::Distance);
        EXPECT_THAT(user.portLabels(), ElementsAre("(1) Rotterdam", "(2) Singapore"));
        EXPECT_EQ(user.figures(), figures);
        EXPECT_EQ(user.text("vslBtn"), "Panamax 76K");

        // A visit to the settings and a new calculation must not bring the user's default
        // exclusions into an opened estimate. The order of the list is of no account, only that it
        // holds the built-in ones and Suez.
        user.openMenuItem("menuSetting");
        user.app().pushView(ScreenId::Distance);
        calculate(user);
        EXPECT_EQ(user.figures(), figures);
        EXPECT_THAT(exclusions(), UnorderedElementsAreArray(builtInExclusions() << SUEZ));
    };

    // Clearing opens the canal again, so if it is closed after the estimate is opened, that state
    // comes from the document.
    user.tap("clearBtn");
    EXPECT_EQ(user.routePoint("Suez Canal").state, RouteState::Allowed);
    pickPorts(user, {"Santos", "Hamburg", "Colombo"});
    user.tap("bugBtn");
    openAndCheck();
    EXPECT_EQ(user.routePoint("Suez Canal").state, RouteState::NotAllowed);

    // In another run no route point has been loaded.
    user.start();
    openAndCheck();
}

TEST(MarkersJourney, MarkersAppearWhenThePortListDoes)
{
    MapJourney user;
    user.startSignedIn();
    const PortItem port = PortDbService::getInstance().portArr().first();
    // Only the number is given, so the name on the marker has to be looked up in the port list.
    // Until the list announces a change, the row has no marker.
    voyage().appendPort({.PortID = port.data});
    EXPECT_THAT(user.portLabels(), IsEmpty());
    emit PortDbService::getInstance().portArrChanged();
    EXPECT_THAT(user.portLabels(), ElementsAre("(1) " + VoyageTexts::shortPortName(port.label)));
}

} // namespace
} // namespace brellix::test
