#include "Fail.h"
#include "basemap/TilePackage.h"
#include "basemap/TilePicture.h"

#include <QCoreApplication>

namespace brellix {
namespace {

constexpr int DEEPEST_ZOOM = 7;

/// Adds the tile and all tiles within it. Each hands on only its own land, so the deep ones, which
/// are nearly all, have little to paint.
void addTiles(TilePackage &package, TileId tile, const Land &landAround)
{
    const Land land = cut(landAround, areaOf(tile));
    package.add(tile, paintTile(tile, land));
    if (tile.zoom == DEEPEST_ZOOM)
        return;
    for (const int quarter : {0, 1, 2, 3})
        addTiles(package,
                 {tile.zoom + 1, 2 * tile.column + quarter % 2, 2 * tile.row + quarter / 2}, land);
}

int run(const QStringList &arguments)
{
    if (arguments.size() != 3)
        return fail("Usage: make-basemap LAND.shp NEW.mbtiles");
    const auto rings = readShapeParts(arguments[1]);
    if (!rings)
        return fail(arguments[1] + ": cannot be read");

    TilePackage package(arguments[2]);
    package.describe("name", "Orvo Distance");
    package.describe("attribution", "Natural Earth");
    package.describe("minzoom", "0");
    package.describe("maxzoom", QString::number(DEEPEST_ZOOM));
    addTiles(package, {}, project(*rings));
    if (const QSqlError error = package.finish(); error.isValid())
        return fail(arguments[2] + ": " + error.text());
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brellix

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    return brellix::run(QCoreApplication::arguments());
}
