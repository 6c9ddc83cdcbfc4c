/*
 * Times the map while the camera follows a calculated route, and the way of a distance reply to
 * its drawn line. Both measures enter the same 20 ports through a Journey and read the route from
 * the line layer of the map it shows.
 */
#include "application/Frames.h"
#include "application/Measures.h"
#include "application/WorldVoyage.h"
#include "dto/business/RouteRecords.h"
#include "support/BlockingClient.h"
#include "support/VoyageSteps.h"

namespace brellix::bench {
namespace {

constexpr int FRAME_COUNT = 900;
constexpr int REPLY_COUNT = 60;
constexpr char DISTANCE[] = "InParamATCalcDis4Mobile";

MapModel &mapOf(test::Journey &user)
{
    return *user.app().navigator()->viewNav()->firstView()->routeMap()->myMap();
}

// The map must already have a GraphicsLayer with the id lineLayer.
const std::deque<Polyline> &linesOn(const MapModel &map)
{
    const QList<GraphicsLayer *> layers = map.findChildren<GraphicsLayer *>();
    return (*std::ranges::find(layers, "lineLayer", &MapLayer::id))->lines();
}

/// Follows the route round the world, zooming all the way in and out, while the tiles arrive.
void panAndZoom(MapModel &map, Frames &frames)
{
    const std::vector<MapPoint> path = linesOn(map).at(0).path();
    for (int frame = 0; frame < FRAME_COUNT; ++frame) {
        // Spreads the frames evenly over the path: of 1,800 points, frame 450 takes number 900 and
        // the last frame 1,798.
        const MapPoint point = path[frame * path.size() / FRAME_COUNT];
        // Swings between 1.6 and 7.0: 1.6 at frame 0, close to 7.0 at frame 126, and back by frame
        // 251.
        const double zoom = 4.3 - 2.7 * std::cos(frame / 40.0);
        frames.time([&] {
            map.camera().move(map.screenPosition(point), {240, 360},
                              zoom - map.camera().viewport().zoom);
        });
    }
}

QVariant realReplyTo(const InParamATCalcDis4Mobile &request)
{
    const test::RealService service;
    const test::RealService::User user = service.registerUser();
    test::BlockingClient client(service.baseUrl());
    client.signIn(user.email, user.password);
    return client.doBusiness(request).result;
}

} // namespace

void measureMap(Figures &figures)
{
    test::Journey user;
    user.startSignedIn();
    pickPorts(user, ROUND_THE_WORLD);
    calculate(user);

    Frames frames(user);
    panAndZoom(mapOf(user), frames);
    frames.report(figures, "Map: a frame, panning and zooming over 20 ports");
    figures.atMost("Map: resident memory after that, with the route shown", residentMegabytes(), 90,
                   "MB");
}

// A script hands over the real service's reply, so that the time starts when that is sent.
void measureDistanceReply(Figures &figures)
{
    test::ScriptedService script;
    test::Journey user(script);
    user.startSignedIn();
    pickPorts(user, ROUND_THE_WORLD);
    calculate(user);
    // Asks with the very request that the application sent, so the reply fits the ports on its
    // screen.
    const QVariant reply = realReplyTo(script.lastCall(DISTANCE).record<InParamATCalcDis4Mobile>());

    Frames frames(user);
    for (int i = 0; i < REPLY_COUNT; ++i) {
        frames.time([&] { script.answer(DISTANCE, reply); });
        EXPECT_EQ(linesOn(mapOf(user)).size(), 1U);
        // Sends the next request, untimed, for the coming round to answer.
        calculate(user);
    }
    frames.report(figures, "Map: a reply for 20 ports to its drawn line");
}

} // namespace brellix::bench
