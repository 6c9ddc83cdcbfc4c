/*
 * Times frames of the map by itself, in a test window without the rest of the application.
 * addVoyage puts a made-up route on a layer of its own, and frameTimes moves the camera along that
 * line, taking a picture at each step. The samples end as one percentile in run(), which also
 * gives the exit code.
 */
#include "Figures.h"
#include "MapWindow.h"
#include "map/GraphicsLayer.h"
#include "map/LocalTileLayer.h"
#include "support/TestPlatform.h"

#include <QGuiApplication>

namespace brellix::bench {
namespace {

// Longitudes run on past 180 instead of wrapping, so that the line does not leap back across the
// map: Honolulu is at 202.1, and Antwerp at 364.4 rather than 4.4.
const struct
{
    const char *name;
    double longitude;
    double latitude;
} ports[] = {
    {"Rotterdam", 4.1, 52},       {"Algeciras", -5.4, 36.1}, {"Piraeus", 23.6, 37.9},
    {"Port Said", 32.3, 31.3},    {"Jeddah", 39.2, 21.5},    {"Jebel Ali", 55, 25},
    {"Colombo", 79.8, 7},         {"Singapore", 103.8, 1.3}, {"Hong Kong", 114.2, 22.3},
    {"Shanghai", 121.5, 31.2},    {"Busan", 129, 35.1},      {"Yokohama", 139.7, 35.4},
    {"Sydney", 151.2, -33.9},     {"Honolulu", 202.1, 21.3}, {"Vancouver", 236.9, 49.3},
    {"Los Angeles", 241.7, 33.7}, {"Balboa", 280.4, 9},      {"Santos", 313.7, -24},
    {"New York", 286, 40.7},      {"Antwerp", 364.4, 51.2},
};

/// The ports with their labels, joined by a line of some 2,000 points that winds as a route does.
void addVoyage(GraphicsLayer &layer)
{
    constexpr int pointsToALeg = 100;
    std::vector<MapPoint> path;
    for (int number = 1; const auto &port : ports) {
        const MapPoint point = MapPoint::fromDegrees(port.longitude, port.latitude);
        // Copied before the path grows. The first port has no leg behind it, so its 100 points
        // swing up and down at the port itself.
        const MapPoint from = path.empty() ? point : path.back();
        for (int step = 1; step <= pointsToALeg; ++step) {
            const double share = double(step) / pointsToALeg;
            // Two full waves to a leg: the sine is 1 at share 0.125 and back at 0 at share 1, so
            // that each leg ends on its port.
            path.push_back({std::lerp(from.x, point.x, share),
                            std::lerp(from.y, point.y, share) + 1e5 * std::sin(share * 4 * M_PI)});
        }
        layer.addMarker(point, {{.size = 22,
                                 .colour = translucent(0x149DD5, 0.8),
                                 .outline = {translucent(0xFFFFFF, 0.8), 4}}});
        layer.addLabel(point, {.text = QString("(%1) %2").arg(number++).arg(port.name),
                               .colour = translucent(0x990000, 0.8),
                               .bold = true,
                               .offset = 25});
    }
    layer.addLine(path, {translucent(0x990000, 0.7), 2});
}

/// Follows the line round the world, zooming all the way in and out, while the tiles arrive.
std::vector<double> frameTimes(MapModel &map, const Polyline &line, test::MapWindow &window)
{
    constexpr int frames = 900;
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const MapPoint point = line.path()[frame * line.path().size() / frames];
        const double zoom = 4.3 - 2.7 * std::cos(frame / 40.0);
        times.push_back(millisecondsOf([&] {
            // Works from the camera as the last frame left it: the zoom is passed as a difference,
            // 0.5 to go from 3.0 to 3.5.
            map.camera().move(map.screenPosition(point), {240, 400},
                              zoom - map.camera().viewport().zoom);
            window.picture();
            test::handleEvents();
        }));
    }
    return times;
}

int run()
{
    const test::TestPlatform platform;
    MapModel map;
    map.addLayer<LocalTileLayer>("basemap");
    auto &voyage = map.addLayer<GraphicsLayer>("voyage");
    addVoyage(voyage);
    test::MapWindow window(map);
    window.settledPicture();

    Figures figures;
    figures.atMost("map frame, panning and zooming over 20 ports, 95th percentile",
                   percentile(frameTimes(map, voyage.lines().front(), window), 95), 16, "ms");
    return figures.exitCode();
}

} // namespace
} // namespace brellix::bench

int main(int argc, char *argv[])
{
    // Must be set before the application object, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return brellix::bench::run();
}
