/*
 * Makes the tile package once in a temporary folder, then checks how long that took and how large
 * the file has become.
 */
#include "Programs.h"

#include <QTemporaryDir>

using namespace brellix;

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString package = folder.filePath("basemap.mbtiles");

    bench::Figures figures;
    figures.atMost("Basemap: making the tile package", bench::secondsToMake("basemap", package), 60,
                   "s");
    figures.atMost("Basemap: size of the tile package", QFileInfo(package).size() / 1e6, 25, "MB");
    return figures.exitCode();
}
