/*
 * Turns a tiled map service's JSON description into levels and builds the addresses of its tiles.
 * A new address drops the levels and tiles of the old one through reload, and read keeps just the
 * levels that match the zoom grid.
 */
#include "map/OnlineTileLayer.h"

#include <QJsonArray>

namespace brellix {
namespace {

/// Tiles of any other resolution would be drawn in the wrong place.
bool fitsTheGrid(const ZoomLevel &level)
{
    // Zoom 12.004 passes as 12; 12.3 is dropped.
    const double zoom = std::round(level.zoom());
    return zoom >= 0 && zoom <= DEEPEST_ZOOM && std::abs(level.zoom() - zoom) < 0.01;
}

} // namespace

void OnlineTileLayer::setUrl(const QString &url)
{
    if (std::exchange(m_url, url) != url)
        reload();
}

QUrl OnlineTileLayer::descriptionUrl() const
{
    return m_url + "?f=json";
}

TiledLayer::Description OnlineTileLayer::read(const QJsonObject &document)
{
    ZoomLevels levels;
    for (const QJsonValue lod : document["tileInfo"]["lods"].toArray()) {
        const ZoomLevel level{lod["level"].toInt(), lod["resolution"].toDouble()};
        if (fitsTheGrid(level))
            levels.append(level);
    }
    std::ranges::sort(levels, std::greater(), &ZoomLevel::resolution);
    return {levels, document["copyrightText"].toString()};
}

QUrl OnlineTileLayer::tileUrl(TileId tile) const
{
    // The service's own level number, which need not equal the zoom.
    const int level = nearestLevel(levels(), tile.zoom).level;
    return m_url + QString("/tile/%1/%2/%3").arg(level).arg(tile.row).arg(tile.column);
}

} // namespace brellix
