/*
 * Checks the offline basemap from its tile package to the pixels on the screen, and the cache that
 * keeps loaded tiles. One test moves the camera to known places and compares the colour found
 * there with the palette; another gives the layer unusable packages and reads the map's status.
 * The cache test uses its own loader, which delivers at once, so the order of use is fixed.
 */
#include "MapWindow.h"
#include "Places.h"
#include "map/LocalTileLayer.h"
#include "skin/Palette.h"
#include "support/TestPlatform.h"

#include <QBuffer>
#include <QFile>

namespace brellix::test {
namespace {

TEST(OfflineBasemap, ShowsLandAndSeaWhereTheyAreAtEveryLevel)
{
    const TestPlatform platform;
    MapModel map;
    const auto &layer = map.addLayer<LocalTileLayer>("local");
    MapWindow window(map);
    EXPECT_EQ(layer.levels(), standardLevels(0, 7));
    EXPECT_EQ(window.note("mapAttribution"), "Natural Earth");
    EXPECT_LE(QFile(LocalTileLayer::shippedPackage()).size(), 25'000'000);

    // The steps are applied after zoomTo(), so the places are checked at different levels.
    // Chukotka lies beyond the date line, where longitudes turn negative although the land goes
    // on.
    const struct
    {
        const char *name;
        double longitude, latitude, steps;
        QColor colour;
    } places[] = {
        {"Sahara", 10, 22, -2, Palette::land},
        {"South Atlantic", -20, -30, -2, Palette::sea},
        {"Black Sea", 34, 43.3, 0, Palette::sea},
        {"Chukotka, east of longitude 180", -177, 67, 1, Palette::land},
        {"Strait of Gibraltar", -5.6, 35.93, 3, Palette::sea},
        {"Malta", 14.43, 35.88, 3, Palette::land},
    };
    for (const auto &place : places) {
        const MapPoint point = MapPoint::fromDegrees(place.longitude, place.latitude);
        map.camera().zoomTo(point);
        map.camera().move(map.screenPosition(point), {240, 400}, place.steps);
        // The position is worked out again because the move has shifted the place on the screen.
        EXPECT_EQ(window.settledPicture().pixelColor(map.screenPosition(point).toPoint()),
                  place.colour)
            << place.name;
    }
}

TEST(OfflineBasemap, SaysSoWhenItsPackageIsMissingOrDamaged)
{
    const TestPlatform platform;
    QFile damaged(platform.storage.filePath("damaged.mbtiles"));
    ASSERT_TRUE(damaged.open(QFile::WriteOnly));
    // The file exists but is no SQLite database, which an mbtiles package has to be. That gives a
    // different status from a file that is absent.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    for (const auto &[file, statusKey] : {std::pair(damaged.fileName(), "mapUnreachable"),
                                          {platform.storage.filePath("none"), "mapNotSetUp"}}) {
        MapModel map;
        map.addLayer<LocalTileLayer>("local", file);
        map.initialise();
        EXPECT_EQ(map.statusKey(), statusKey);
    }
}

TEST(TileCache, DropsTheTilesThatWereWantedLongestAgo)
{
    QBuffer png;
    QImage(1, 1, QImage::Format_Mono).save(&png, "PNG");
    // Each tile gets the same one-pixel image, since the test asks only whether a tile is kept.
    TileCache cache([&](TileId, QObject *, const TileCache::Deliver &deliver) {
        deliver([bytes = png.data()] { return bytes; });
    });

    const TileId root;
    for (int column = 0; column < 200; ++column) {
        // The root is wanted again in each round, so it is the first tile loaded but never the one
        // unused for longest. After 201 different tiles it is still there, while column 0, wanted
        // once at the start, has gone.
        cache.want({root, {8, column, 0}});
        ASSERT_TRUE(waitUntil([&] { return !cache.isLoading(); }));
    }

    EXPECT_TRUE(cache.find(root) && cache.find({8, 199, 0}));
    EXPECT_FALSE(cache.find({8, 0, 0}));
}

} // namespace
} // namespace brellix::test
