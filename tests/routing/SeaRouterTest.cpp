/*
 * Sails voyages between real ports over the built sea graph and compares their distances, passages
 * and tracks with what is expected. Most tests go through sail, which turns a list of exclusions
 * into closed gates and asks the one shared router for a leg; passed, everyMile and
 * nearestApproach then read the leg's named points and sampled track. Tests of voyages that may
 * have no way call route themselves, as sail throws then. The last three tests run through the
 * whole port table, two of them split over four threads, and the last two hold the approach cache
 * to its promises.
 */
#include "routing/SeaRouter.h"

#include "routing/ApproachCache.h"
#include "tables/PortTable.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <future>

using namespace brellix::routing;
using namespace testing;

namespace brellix::test {
namespace {

// Codes as gatesClosedBy takes them, separated by commas. sail closes these unless told otherwise,
// so the distances expected of its default legs hold for this set alone.
const std::string USUAL = "-2,19665,53829,13567,25091,22445,61705";
const std::string NO_ARCTIC = "25091,61705";

constexpr Position AARHUS{56.15, 10.23}, BANDAR_ABBAS{27.1, 56.07}, BRISBANE{-27.38, 153.17},
    BUENOS_AIRES{-34.58, -58.37}, BUSAN{35.1, 129.05}, COLOMBO{6.95, 79.85}, DARWIN{-12.47, 130.83},
    DURBAN{-29.87, 31.05}, ESBJERG{55.46, 8.43}, GDANSK{54.4, 18.68}, HAMBURG{53.54, 9.95},
    HONG_KONG{22.3, 114.15}, HOUSTON{29.74, -95.2}, ISTANBUL{41.02, 28.99}, JAKARTA{-6.1, 106.88},
    JEDDAH{21.47, 39.15}, KOBE{34.67, 135.2}, LE_HAVRE{49.48, 0.1}, LOS_ANGELES{33.73, -118.26},
    MAGADAN{59.53, 150.75}, MOGADISHU{2.02, 45.34}, MOMBASA{-4.06, 39.66}, NEW_YORK{40.68, -74.03},
    ODESA{46.5, 30.75}, PIRAEUS{37.94, 23.62}, PORT_HEDLAND{-20.3, 118.58},
    PUNTA_ARENAS{-53.17, -70.9}, QINGDAO{36.05, 120.3}, ROTTERDAM{51.9, 4.47},
    SHANGHAI{31.37, 121.6}, SINGAPORE{1.26, 103.83}, VALPARAISO{-33.03, -71.62},
    VENICE{45.43, 12.31}, VLADIVOSTOK{43.1, 131.88}, YOKOHAMA{35.45, 139.65};

std::filesystem::path dataFolder()
{
    return (QCoreApplication::applicationDirPath() + "/service-data").toStdString();
}

const SeaGraph &graph()
{
    // Read on the first call and kept; a graph that cannot be read makes value() throw. The
    // language lets one thread do this while others wait, which matters where four threads call in
    // at once.
    static const SeaGraph graph = SeaGraph::read(dataFolder() / SeaGraph::FILE_NAME).value();
    return graph;
}

const SeaRouter &router()
{
    // The router gets a copy of its own, so graph() stays whole for the tests that look into the
    // chart, nodes and gates.
    static const SeaRouter router{SeaGraph(graph())};
    return router;
}

// Each end is a position or a pointer to a route point. value() throws where there is no route,
// which fails the test.
Leg sail(const LegEnd &from, const LegEnd &to, const std::string &exclusions = USUAL)
{
    return router().route(from, to, router().gatesClosedBy(exclusions)).value();
}

// Texts of the leg's route points in sailing order, skipping plain waypoints. The pointer to
// member picks the text: the name by default, or wayPointID where a test deals in codes.
std::vector<std::string> passed(const Leg &leg, std::string RoutePoint::*field = &RoutePoint::name)
{
    std::vector<std::string> texts;
    for (const Waypoint &point : leg.points) {
        if (point.routePoint)
            texts.push_back(point.routePoint->*field);
    }
    return texts;
}

/// The ship's place after every mile, as the application draws the leg.
std::vector<Vector> everyMile(const Leg &leg)
{
    std::vector<Vector> places;
    for (std::size_t i = 1; i < leg.points.size(); ++i) {
        const Vector from = toVector(leg.points[i - 1].position);
        const Vector to = toVector(leg.points[i].position);
        // Each stretch starts again at mile 0 and leaves out its end, which the next one begins
        // with: 2.5 miles give places at 0, 1 and 2. The leg's last point is thus not added, and a
        // leg of no length gives no places.
        for (double miles = 0; miles < milesBetween(from, to); ++miles)
            places.push_back(advance(from, headingTo(from, to), miles));
    }
    return places;
}

// Needs a leg of some length, as the least of no places is undefined. It measures to the sampled
// places, so it can exceed the true distance, though by no more than a mile.
double nearestApproach(const Leg &leg, const Position &position)
{
    const auto miles = [&](const Vector &place) { return milesBetween(place, toVector(position)); };
    return miles(std::ranges::min(everyMile(leg), {}, miles));
}

TEST(SeaRouter, SailsTheTradeRoutesByTheirUsualPassages)
{
    struct Voyage
    {
        Position from, to;
        std::string exclusions;
        double miles;
        std::vector<std::string> passages;
    };
    const Voyage voyages[] = {
        {ROTTERDAM,
         SINGAPORE,
         USUAL,
         8330,
         {"Dover Strait", "Strait of Gibraltar", "Suez Canal", "Bab el Mandeb", "Malacca Strait"}},
        {ROTTERDAM,
         SINGAPORE,
         USUAL + ",23048",
         11750,
         {"Dover Strait", "Cape Of Good Hope", "Malacca Strait"}},
        {HOUSTON, YOKOHAMA, USUAL, 9250, {"Yucatan Channel", "Panama Canal"}},
        {SHANGHAI, LOS_ANGELES, USUAL, 5700, {"Korea Strait", "Tsugaru Strait"}},
        // Not round Shikoku: the way into Osaka Bay is too narrow for full sea room.
        {YOKOHAMA, KOBE, USUAL, 357, {}},
    };
    for (const Voyage &voyage : voyages) {
        SCOPED_TRACE(voyage.miles);
        const Leg out = sail(voyage.from, voyage.to, voyage.exclusions);
        // Two per cent either way: 167 miles on the 8330 to Singapore.
        EXPECT_NEAR(out.distance, voyage.miles, voyage.miles * 0.02);
        EXPECT_EQ(passed(out), voyage.passages);
        EXPECT_EQ(out.points.front().position, voyage.from);
        EXPECT_EQ(out.points.back().position, voyage.to);

        const Leg home = sail(voyage.to, voyage.from, voyage.exclusions);
        EXPECT_NEAR(home.distance, out.distance, out.distance * 0.003);
        EXPECT_THAT(passed(home),
                    ElementsAreArray(voyage.passages.rbegin(), voyage.passages.rend()));
    }
}

TEST(SeaRouter, GreatCirclesStayAtSeaAndAddUpToTheDistance)
{
    constexpr Position MID_PACIFIC{10, 180};
    const std::pair<Position, Position> voyages[] = {
        {BUSAN, LOS_ANGELES}, {DURBAN, QINGDAO},        {GDANSK, VENICE},  {BRISBANE, VALPARAISO},
        {MID_PACIFIC, KOBE},  {BUENOS_AIRES, BRISBANE}, {COLOMBO, DARWIN},
    };
    for (const auto &[from, to] : voyages) {
        const Leg leg = sail(from, to);
        SCOPED_TRACE(leg.distance);
        double sum = 0;
        for (std::size_t i = 1; i < leg.points.size(); ++i) {
            EXPECT_LE(std::abs(leg.points[i].position.lon), 180);
            sum += milesBetween(toVector(leg.points[i - 1].position),
                                toVector(leg.points[i].position));
        }
        // The distance given must be that of the points drawn, not the search's cost, which weighs
        // some miles more than others.
        EXPECT_NEAR(leg.distance, sum, 0.01);

        // The first and last miles lie in harbours that the coastline does not show.
        const auto places = everyMile(leg);
        const auto isAshore = [](const Vector &place) { return graph().chart.room(place) == 0; };
        EXPECT_EQ(std::count_if(places.begin() + 15, places.end() - 15, isAshore), 0);
    }
}

TEST(SeaRouter, LeavesPortRoundASpitAndNotAcrossIt)
{
    constexpr Position ITAGUAI{-22.93, -43.84}, MARAMBAIA_SPIT{-23.05, -43.75};
    // A way straight out to sea over the spit would pass close by the point given, so five miles
    // of clearance tell the two apart.
    EXPECT_GT(nearestApproach(sail(ITAGUAI, ROTTERDAM), MARAMBAIA_SPIT), 5);
}

/// Whether the leg comes within `miles` of each place, one after the other.
bool passesInOrder(const Leg &leg, const std::vector<Position> &places, double miles)
{
    const std::vector<Vector> track = everyMile(leg);
    // The search for a place resumes at the mile that met the one before, so places met in the
    // wrong order fail, while one mile may serve two. With no places the answer is true, as for
    // Kerguelen, where the distance alone is tested.
    auto from = track.begin();
    for (const Position &place : places) {
        from = std::find_if(from, track.end(), [&](const Vector &mile) {
            return milesBetween(mile, toVector(place)) <= miles;
        });
        if (from == track.end())
            return false;
    }
    return true;
}

TEST(SeaRouter, KeepsToTheWatersThatShipsOfTheTradeUse)
{
    struct Voyage
    {
        const char *name;
        Position from, to;
        std::vector<Position> passing;
        double miles;
        // A share of the miles: 0.03 of 477 allows 14 either way. The short way by the Needles
        // gets 0.1 of 57, or nearly 6 miles.
        double tolerance = 0.03;
    };
    constexpr Position CHARLOTTETOWN{46.23, -63.12}, HALIFAX{44.65, -63.57}, IQUITOS{-3.73, -73.24},
        KERGUELEN{-49.35, 70.22}, PORTLAND{50.57, -2.43}, PRINCE_RUPERT{54.29, -130.36},
        SKAGEN{57.72, 10.6}, SOUTHAMPTON{50.9, -1.43}, STOCKHOLM{59.34, 18.12},
        VANCOUVER{49.3, -123.09}, VASTERAS{59.6, 16.55};
    constexpr Position CADIZ{36.53, -6.28}, BREST{48.38, -4.55}, BELEM{-1.45, -48.5};
    const Voyage voyages[] = {
        // Both ends of a through-channel lead to open water.
        {"Inside Passage", VANCOUVER, PRINCE_RUPERT, {{49.72, -124.75}, {50.13, -125.35}}, 477},
        {"Strait of Canso", CHARLOTTETOWN, HALIFAX, {{45.7, -61.47}, {45.45, -61.0}}, 260, 0.05},
        {"Needles Channel", PORTLAND, SOUTHAMPTON, {{50.7, -1.56}, {50.83, -1.32}}, 57, 0.1},
        // The lane just outside the inshore traffic zone, not seven miles beyond it.
        {"Cabo da Roca", CADIZ, BREST, {{38.78, -9.71}, {42.9, -9.63}}, 887},
        // Round Georges Shoal, and not over it.
        {"Georges Shoal", HALIFAX, NEW_YORK, {{41.25, -67.45}}, 600},
        // Out by the deep approach, not through the Sodertalje Canal, which serves Lake Malaren.
        {"Stockholm", STOCKHOLM, SKAGEN, {{59.22, 19.15}, {55.6, 12.71}}, 567, 0.02},
        {"Vasteras", VASTERAS, SKAGEN, {{59.2, 17.63}, {55.6, 12.71}}, 554},
        {"Iquitos", BELEM, IQUITOS, {{-3.1, -59.89}}, 2030},
        {"Kerguelen", DURBAN, KERGUELEN, {}, 2230},
    };
    for (const Voyage &voyage : voyages) {
        SCOPED_TRACE(voyage.name);
        const Leg leg = sail(voyage.from, voyage.to);
        EXPECT_NEAR(leg.distance, voyage.miles, voyage.miles * voyage.tolerance);
        EXPECT_TRUE(passesInOrder(leg, voyage.passing, 3));
    }
    constexpr Position GEORGES_SHOAL{41.7, -67.75}, BINTAN{1.0, 104.45};
    EXPECT_GT(nearestApproach(sail(HALIFAX, NEW_YORK), GEORGES_SHOAL), 15);
    // Down the dredged channel of the River Plate, and not across its flats.
    constexpr Position MAR_DEL_PLATA{-38.04, -57.53}, PUNTA_INDIO_CHANNEL{-35.03, -57.05};
    EXPECT_TRUE(passesInOrder(sail(BUENOS_AIRES, MAR_DEL_PLATA), {PUNTA_INDIO_CHANNEL}, 3));
    constexpr Position MAKASSAR{-5.13, 119.4};
    // The place lies about 20 miles north-east of the point on Bintan, so this check and the next
    // together want a track that passes near it but well clear of the island.
    EXPECT_TRUE(passesInOrder(sail(MAKASSAR, SINGAPORE), {{1.3, 104.6}}, 8));
    EXPECT_GT(nearestApproach(sail(MAKASSAR, SINGAPORE), BINTAN), 15);
}

TEST(SeaRouter, EachPassageOfThePreferencesCanBeClosed)
{
    struct Case
    {
        std::string code;
        Position from, to;
        // Closed on both legs, so that the passage tested is the one taken while it is open. With
        // 53829, for example, 19665 is shut as well.
        std::string alsoClosed = NO_ARCTIC;
    };
    const Case cases[] = {
        {"19665", HAMBURG, GDANSK},
        {"53829", ESBJERG, AARHUS, "19665"},
        {"24948", COLOMBO, HONG_KONG},
        {"28301", DARWIN, BRISBANE},
        {"6", BUENOS_AIRES, DURBAN},
        {"1127", VLADIVOSTOK, YOKOHAMA},
        {"13567", BUENOS_AIRES, VALPARAISO},
        {"25091", ROTTERDAM, YOKOHAMA, "61705"},
        {"23048", PIRAEUS, JEDDAH},
        {"12106", HOUSTON, LOS_ANGELES},
        {"112", BUENOS_AIRES, VALPARAISO, "13567"},
        {"22445", PIRAEUS, VENICE},
        {"1881", ROTTERDAM, LE_HAVRE},
        {"25243", DURBAN, JAKARTA},
        {"233", PORT_HEDLAND, QINGDAO},
        {"9410", VLADIVOSTOK, MAGADAN},
        {"61705", NEW_YORK, YOKOHAMA, "25091"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const Leg open = sail(c.from, c.to, c.alsoClosed);
        const Leg closed = sail(c.from, c.to, c.alsoClosed + ',' + c.code);
        EXPECT_THAT(passed(open, &RoutePoint::wayPointID), Contains(c.code));
        EXPECT_THAT(passed(closed, &RoutePoint::wayPointID), Not(Contains(c.code)));
        // Five miles more show that the ship went another way, and not through the same water
        // without its name.
        EXPECT_GT(closed.distance, open.distance + 5);
    }
}

TEST(SeaRouter, ClosingAPassageThatARouteTakesNeverShortensIt)
{
    // The search weighs the miles near the shore and in channels, so these once took a route
    // longer than one that avoids a passage on the way.
    constexpr Position AMAMAPARE{-4.83, 136.85}, NOUAKCHOTT{17.99, -16.04},
        GERALDTON{-28.77, 114.59}, DALRYMPLE_BAY{-21.24, 149.3}, RUWAIS{24.15, 52.73},
        RABAUL{-4.21, 152.17}, KODIAK{57.78, -152.42}, ZAHRANI{33.51, 35.32},
        PUERTO_DESEADO{-47.75, -65.9}, MAKASSAR{-5.12, 119.4};
    const std::pair<Position, Position> voyages[] = {
        {AMAMAPARE, NOUAKCHOTT}, {GERALDTON, DALRYMPLE_BAY}, {RUWAIS, RABAUL},
        {KODIAK, ZAHRANI},       {PUERTO_DESEADO, MAKASSAR},
    };
    for (const auto &[from, to] : voyages) {
        const Leg leg = sail(from, to);
        SCOPED_TRACE(leg.distance);
        for (const std::string &code : passed(leg, &RoutePoint::wayPointID)) {
            // One passage at a time is closed on top of the usual ones. route is called directly
            // because sail would throw where no way is left.
            const auto other = router().route(from, to, router().gatesClosedBy(USUAL + ',' + code));
            // Closing a cape can leave no way at all.
            if (other) {
                EXPECT_LE(leg.distance, other->distance + 0.05) << code;
            }
        }
    }
}

TEST(SeaRouter, AnOffshoreTerminalIsSailedStraightFromTheOpenSea)
{
    constexpr Position GIRASSOL{-7.65, 11.68}, DALIA{-7.68, 11.76}, LIZA{8, -56.95};
    const Leg near = sail(GIRASSOL, DALIA);
    EXPECT_EQ(near.points.size(), 2);
    EXPECT_NEAR(near.distance, milesBetween(toVector(GIRASSOL), toVector(DALIA)), 0.01);

    struct Voyage
    {
        Position from, to;
        double miles;
        std::vector<std::string> passages;
    };
    const Voyage voyages[] = {
        {GIRASSOL, ROTTERDAM, 4840, {"Dover Strait"}},
        {SINGAPORE,
         LIZA,
         10260,
         {"Malacca Strait", "Bab el Mandeb", "Suez Canal", "Strait of Gibraltar"}},
        {LIZA, GIRASSOL, 4210, {}},
    };
    for (const Voyage &voyage : voyages) {
        SCOPED_TRACE(voyage.miles);
        const Leg leg = sail(voyage.from, voyage.to);
        EXPECT_NEAR(leg.distance, voyage.miles, voyage.miles * 0.01);
        EXPECT_EQ(passed(leg), voyage.passages);
        EXPECT_EQ(leg.points.front().position, voyage.from);
        EXPECT_EQ(leg.points.back().position, voyage.to);
    }
}

TEST(SeaRouter, ComparesCodesWholeAndIgnoresUnknownOnes)
{
    // Code 6 belongs to a passage on this very voyage. Matching parts of items would close it
    // through 66, -6 or 16 and lengthen the leg; the empty item and the x must change nothing
    // either.
    EXPECT_EQ(sail(BUENOS_AIRES, DURBAN, "66,,-6,x,16").distance,
              sail(BUENOS_AIRES, DURBAN, "").distance);
}

TEST(SeaRouter, EveryRoutePointServesAsAViaPointEvenWhenClosed)
{
    for (const RoutePoint &point : router().routePoints()) {
        SCOPED_TRACE(point.name);
        ASSERT_EQ(router().findRoutePoint(point.id), &point);
        const Leg leg = sail(SINGAPORE, &point, point.wayPointID);
        EXPECT_EQ(leg.points.back().routePoint, &point);
        // Named once, as the end, and not a second time as a passage gone through on the way.
        EXPECT_THAT(passed(leg), Contains(point.name).Times(1));
        // Closing the point's own passage must not cost a detour: the distance equals, to the last
        // bit, the one with nothing closed.
        EXPECT_EQ(leg.distance, sail(SINGAPORE, &point, "").distance);
    }
    const RoutePoint *kiel = router().findRoutePoint("RP19665");
    EXPECT_NEAR(sail(HAMBURG, kiel).distance + sail(kiel, GDANSK).distance,
                sail(HAMBURG, GDANSK, "").distance, 2);
}

TEST(SeaRouter, AntiPiracyRoutingKeepsOffSomaliaAndToTheCorridor)
{
    constexpr Position RAS_HAFUN{10.4, 51.4}, MID_CORRIDOR{13.2, 49};
    // With nothing closed she passes the cape within 20 miles, so the wide berth below is the work
    // of the -2.
    EXPECT_LT(nearestApproach(sail(MOMBASA, JEDDAH, ""), RAS_HAFUN), 20);

    const Leg leg = sail(MOMBASA, JEDDAH, "-2");
    EXPECT_GT(nearestApproach(leg, RAS_HAFUN), 150);
    EXPECT_GT(nearestApproach(leg, MOGADISHU), 150);
    EXPECT_LT(nearestApproach(leg, MID_CORRIDOR), 5);
}

TEST(SeaRouter, ComplianceKeepsAPassageThroughIndonesiaToTheSeaLanes)
{
    constexpr Position KARIMATA_LANE{-3.3, 109.3};
    EXPECT_GT(nearestApproach(sail(DURBAN, HONG_KONG, "24948"), KARIMATA_LANE), 60);
    // Only the -1 differs between the two voyages: it draws the track from over 60 miles off the
    // lane to within 5.
    EXPECT_LT(nearestApproach(sail(DURBAN, HONG_KONG, "-1,24948"), KARIMATA_LANE), 5);

    // Nor do the via points of Sunda, Lombok, Makassar and Ombai release her from them.
    for (const char *id : {"RP25243", "RP233", "RP70015", "RP70016"}) {
        const RoutePoint *via = router().findRoutePoint(id);
        // Starting from the via point itself, she must still go the longer way, by over 100 miles,
        // when -1 is given.
        EXPECT_GT(sail(via, SINGAPORE, "-1").distance, sail(via, SINGAPORE, "").distance + 100)
            << id;
    }
}

TEST(SeaRouter, NothingClosedCutsOffAPortWithinIt)
{
    const std::tuple<Position, Position, std::string> cases[] = {
        {MOGADISHU, MOMBASA, "-2"},
        {JAKARTA, DARWIN, "-1"},
        {SINGAPORE, HONG_KONG, "24948"},
        {SINGAPORE, COLOMBO, "24948"},
        {ISTANBUL, ODESA, "70002"},
        {BANDAR_ABBAS, COLOMBO, "70013"},
        {PUNTA_ARENAS, BUENOS_AIRES, "13567"},
    };
    // Equal to the last bit, so a closure adds no detour when an end of the voyage lies within
    // what is closed.
    for (const auto &[from, to, code] : cases)
        EXPECT_EQ(sail(from, to, code).distance, sail(from, to, "").distance) << code;

    constexpr Position USHUAIA{-54.81, -68.3};
    EXPECT_TRUE(router().route(USHUAIA, BUENOS_AIRES, router().gatesClosedBy("112,13567")));
}

TEST(SeaRouter, FindsNoRouteWhereThereIsNone)
{
    constexpr Position MINSK{53.9, 27.6}, BAKU{40.35, 49.9}, SOUTH_POLE{-90, 0};
    // The same code leaves the voyage from Istanbul to Odesa untouched above; here the closed
    // passage lies between the ends and there is no other way.
    EXPECT_FALSE(router().route(ODESA, PIRAEUS, router().gatesClosedBy("70002")));
    // Far inland, on an enclosed sea, at the pole, then beyond any latitude and not a number. NAN
    // compares false with everything, so a check that only rejects values too large would let it
    // through.
    for (const Position &place : {MINSK, BAKU, SOUTH_POLE, Position{91, 0}, Position{0, NAN}})
        EXPECT_FALSE(router().route(place, SINGAPORE, router().gatesClosedBy(USUAL))) << place.lat;
}

TEST(SeaRouter, NeighboursAreJoinedWithoutPuttingToSea)
{
    const Leg none = sail(KOBE, KOBE);
    EXPECT_EQ(none.points.size(), 2);
    EXPECT_EQ(none.distance, 0);

    // A thousandth of a degree of latitude is 0.06 nautical miles, at 60 to the degree.
    EXPECT_NEAR(sail(KOBE, Position{KOBE.lat + 0.001, KOBE.lon}).distance, 0.06, 0.01);
    EXPECT_NEAR(sail(KOBE, Position{34.64, 135.4}).distance, 11, 2);
}

TEST(SeaRouter, EveryPortLiesByTheWaterAndReachesSingapore)
{
    const auto ports = server::readPortTable((dataFolder() / "ports.csv").c_str());
    ASSERT_EQ(ports.error, "");

    // Each thread takes every fourth port from its own first: 1, 5, 9 and so on for the second
    // thread. A failed ASSERT returns from the lambda and leaves that thread's remaining ports
    // unchecked.
    const auto check = [&](qsizetype first, qsizetype stride) {
        for (qsizetype i = first; i < ports.rows.size(); i += stride) {
            const server::Port &port = ports.rows[i];
            const Position position{port.lat, port.lon};
            ASSERT_TRUE(router().route(position, SINGAPORE, router().gatesClosedBy(USUAL)))
                << qPrintable(port.name);

            // A port that fails this is misplaced or needs a channel.
            const Vector place = toVector(position);
            if (isInOpenSea(place, graph().chart))
                continue;
            const auto ways = findApproaches(place, {}, {graph()}).toGraph;
            // The cheapest way to the graph must cost less than ten miles at the rate for no room
            // at all.
            EXPECT_LT(std::ranges::min(ways, {}, &Approach::cost).cost, 10 * Chart::costOfMile(0))
                << qPrintable(port.name);
        }
    };
    std::array<std::future<void>, 4> threads;
    for (std::size_t i = 0; i < threads.size(); ++i)
        threads[i] = std::async(std::launch::async, check, i, threads.size());
    // get() waits for each thread and rethrows what it threw. check holds the ports by reference,
    // so the threads must end before the test does.
    for (auto &thread : threads)
        thread.get();
}

TEST(ApproachCache, HoldsTheWaysOutOfEveryPortAtOnceAndLaysThemOutCellByCell)
{
    const auto ports = server::readPortTable((dataFolder() / "ports.csv").c_str());
    ASSERT_EQ(ports.error, "");
    // Without the ways that the graph holds, the cache finds each port's itself.
    SeaGraph searched = graph();
    searched.harbours = {};
    const Waters waters{searched, router().gatesClosedBy(USUAL)};
    const ApproachCache cache;
    // From the other side of the world, so that no way out leads to the other end.
    const auto find = [&](const Vector &end) { return cache.find(end, Vector{} - end, waters); };

    // Held until the end of the test, so that none is freed and its address used again: the same
    // address later then means the same cached entry.
    std::vector<std::shared_ptr<const Approaches>> first;
    for (const server::Port &port : ports.rows)
        first.push_back(find(toVector(Position{port.lat, port.lon})));
    for (qsizetype i = 0; i < ports.rows.size(); ++i) {
        const Vector end = toVector(Position{ports.rows[i].lat, ports.rows[i].lon});
        const Approaches &found = *first[i];
        if (found.isInOpenSea)
            continue;
        SCOPED_TRACE(qPrintable(ports.rows[i].name));
        // Asked again only after all the ports were looked up, so an entry pushed out by a later
        // port would come back as another object.
        EXPECT_EQ(find(end).get(), &found);
        for (const Approach &approach : found.toGraph) {
            const Track track = found.trackOf(approach, graph());
            ASSERT_GE(track.size(), 2);
            EXPECT_EQ(track.front().place, end);
            EXPECT_EQ(track.front().cost, 0);
            EXPECT_EQ(track.back().place, graph().nodes[approach.node].place);
            EXPECT_EQ(track.back().cost, approach.cost);
            // Each point but the node's in a neighbour of the cell before.
            for (std::size_t j = 1; j + 1 < track.size(); ++j) {
                const Cell from = Cell::at(track[j - 1].place);
                const Cell to = Cell::at(track[j].place);
                // One is added so that steps of -1, 0 and 1 become 0, 1 and 2. A row step of -2
                // becomes -1, which is huge as unsigned, so one comparison covers both sides.
                const Cell step{to.row - from.row + 1, to.column - from.column + 1};
                EXPECT_LE(unsigned(step.row), 2);
                EXPECT_LE(step.wrappedColumn(), 2);
                EXPECT_GT(track[j].cost, track[j - 1].cost);
            }
        }
    }
}

TEST(ApproachCache, TakesTheWaysOutOfEveryPortFromTheGraphAsASearchWouldFindThem)
{
    const auto ports = server::readPortTable((dataFolder() / "ports.csv").c_str());
    ASSERT_EQ(ports.error, "");
    const GateSet usual = router().gatesClosedBy(USUAL);
    const GateSet passages = ~gatesWhere(graph().gates, std::mem_fn(&Gate::isArea));
    // Shared by the four threads, so find must bear calls at the same time.
    const ApproachCache cache;
    const auto check = [&](std::size_t first, std::size_t step) {
        for (auto i = qsizetype(first); i < ports.rows.size(); i += qsizetype(step)) {
            const Vector end = toVector(Position{ports.rows[i].lat, ports.rows[i].lon});
            if (isInOpenSea(end, graph().chart))
                continue;
            SCOPED_TRACE(qPrintable(ports.rows[i].name));
            // As the application closes them, and with the first passage near the port closed as
            // well, as a search for a track that keeps out of it does.
            const GateSet nearby = gatesWithinReach(end, graph().gates);
            // A number and its negative share only the lowest set bit: 0110 and its negative 1010
            // leave 0010. With no passage nearby this is 0, and both rounds close the same gates.
            for (const GateSet closed :
                 {usual, usual | (nearby & passages & -(nearby & passages))}) {
                // The graph must hold this port under its exact place and its nearby closed gates.
                // Without this check the cache might search for itself, and the comparison below
                // would still pass.
                EXPECT_TRUE(std::ranges::any_of(
                    graph().harbours.data(), graph().harbours.data() + graph().harbours.size(),
                    [&](const Harbour &harbour) {
                        return harbour.end == end && harbour.closed == (closed & nearby);
                    }));
                const auto made = cache.find(end, Vector{} - end, {graph(), closed});
                // The search is given only the nearby closed gates, while the cache gets them all:
                // gates out of reach must change nothing.
                const Approaches found = findApproaches(end, {}, {graph(), closed & nearby});
                EXPECT_EQ(made->toGraph, found.toGraph);
                EXPECT_EQ(made->steps, found.steps);
            }
        }
    };
    std::array<std::future<void>, 4> threads;
    for (std::size_t i = 0; i < threads.size(); ++i)
        threads[i] = std::async(std::launch::async, check, i, threads.size());
    for (auto &thread : threads)
        thread.get();
}

} // namespace
} // namespace brellix::test
