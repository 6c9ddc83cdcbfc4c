/*
 * Checks the map arithmetic and the camera without opening a window. Degrees become points in
 * metres, points become an extent, and the camera turns both into pixels that the tests read back.
 * What zoomTo asks for is fitted again when setFrame brings a size, until a move by hand ends
 * that.
 */
#include "Places.h"
#include "map/MapModel.h"

namespace brellix::test {
namespace {

TEST(Mercator, ProjectsDegreesToMetres)
{
    const MapPoint point = MapPoint::fromDegrees(-90, 45);
    EXPECT_NEAR(point.x, -10'018'754.17, 0.01);
    EXPECT_NEAR(point.y, 5'621'521.49, 0.01);
    EXPECT_NEAR(point.latitude(), 45, 1e-9);
    EXPECT_NEAR(MapPoint::fromDegrees(0, -90).y, -WORLD_SIZE / 2, 0.01);
}

TEST(Extent, IsTakenTheShortWayRound)
{
    // The extent leaves out the widest gap between neighbouring longitudes. For -74, 4 and 121 the
    // gaps are 78, 117 and, across the date line, 165, so it starts at -74 and is 360 - 165 = 195
    // wide. 545 counts as 185, and NaN is passed over.
    const struct
    {
        std::vector<double> longitudes;
        double west;
        double degreesWide;
    } cases[] = {
        {{104, 4}, 4, 100},         {{121, -118}, 121, 121}, {{-74, 121, 4}, -74, 195},
        {{170, 190, 545}, 170, 20}, {{-5, qQNaN()}, -5, 0},
    };
    for (const auto &[longitudes, west, degreesWide] : cases) {
        std::vector<MapPoint> points;
        for (const double longitude : longitudes)
            points.push_back(MapPoint::fromDegrees(longitude, 0));
        const Extent extent = Extent::around(points).value();
        EXPECT_NEAR(extent.width() / WORLD_SIZE * 360, degreesWide, 1e-6) << west;
        EXPECT_NEAR(extent.xMin / WORLD_SIZE * 360, west, 1e-6);
    }
    EXPECT_FALSE(Extent::around({}));
}

TEST(Camera, FitsAnExtentInWhatNoBarCoversEvenIfAskedBeforeItHasASize)
{
    for (const double scale : {1, 2}) {
        for (const auto &[west, east] : {std::pair(rotterdam, singapore), {shanghai, losAngeles}}) {
            MapModel map(scale);
            map.camera().zoomTo(Extent::around({west, east})->expanded(1.2));
            map.camera().setFrame(QSizeF(480, 736) * scale, QMarginsF(0, 330, 70, 90) * scale);

            const QRectF uncovered = map.camera().viewport().uncovered();
            const QLineF span(map.screenPosition(west), map.screenPosition(east));
            EXPECT_TRUE(uncovered.contains(span.p1()) && uncovered.contains(span.p2()));
            // At scale 1 the bar of 70 leaves 410 of the 480 pixels, and 32 of those stay free.
            // The extent was widened by 1.2, so the ports stand 378 / 1.2 = 315 pixels apart.
            EXPECT_NEAR(span.dx(), (410 - 32) * scale / 1.2, 1);
        }
    }
}

TEST(Camera, LetsGoOfTheExtentOnceTheUserMovesTheMap)
{
    MapModel map;
    map.camera().zoomTo(singapore);
    map.camera().move({100, 100}, {150, 130});
    const QPointF before = map.screenPosition(singapore);

    map.camera().setFrame({480, 600}, {0, 0, 0, 90});
    map.camera().setFrame({0, 0}, {});

    EXPECT_THAT(map.screenPosition(singapore), IsAt(before));
}

TEST(Camera, KeepsToItsLevelsAndShowsNothingBeyondThePoles)
{
    Camera camera;
    int notices = 0;
    QObject::connect(&camera, &Camera::zoomChanged, [&] { ++notices; });

    camera.setLevels(standardLevels(1, 16));
    camera.move({}, {}, 99);
    EXPECT_EQ(camera.level(), 16);
    camera.setLevels({});
    camera.move({}, {10, 10});
    EXPECT_EQ(camera.level(), 16);
    camera.setLevels(standardLevels(0, 7));
    EXPECT_EQ(camera.level(), 7);
    EXPECT_EQ(notices, 2);

    for (const double drag : {5000, -5000}) {
        // Zoomed out as far as it goes, the world is just as high as the view's 800 pixels, so a
        // drag of 5000 either way finds no room.
        camera.move({}, {0, drag}, -99);
        EXPECT_NEAR(camera.viewport().toMap({0, 0}).y, WORLD_SIZE / 2, 1);
        EXPECT_NEAR(camera.viewport().toMap({0, 800}).y, -WORLD_SIZE / 2, 1);
    }
}

} // namespace
} // namespace brellix::test
