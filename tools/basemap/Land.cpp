/*
 * Turns shapes given in degrees into rings on a square world of side 1 and cuts them to the square
 * of a tile. Cutting takes one edge at a time, each pass working on the ring the previous one
 * left.
 */
#include "basemap/Land.h"

#include "map/Mercator.h"

#include <QRectF>

namespace brellix {
namespace {

/// The ring on one side of a straight edge. `depth` tells how far a point lies on that side.
QPolygonF keepInside(const QPolygonF &ring, const auto &depth)
{
    QPolygonF kept;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF from = ring[i];
        // The remainder joins the last point to the first, so the ring needs no repeated end
        // point.
        const QPointF to = ring[(i + 1) % ring.size()];
        if (depth(from) >= 0)
            kept.append(from);
        // Adds the point where the side crosses the edge. With depths 1 and -3 it lies 1 / 4 of
        // the way along. The depths have different signs here, so the divisor can't be 0.
        if ((depth(from) >= 0) != (depth(to) >= 0))
            kept.append(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

} // namespace

Land project(const QList<ShapePart> &rings)
{
    Land land;
    for (const ShapePart &ring : rings) {
        QPolygonF &projected = land.emplace_back();
        for (const QPointF degrees : ring) {
            const MapPoint point = MapPoint::fromDegrees(degrees.x(), degrees.y());
            // Map y grows northwards but rows are counted from the north, hence the minus. The
            // map's origin lands at (0.5, 0.5).
            projected.append({0.5 + point.x / WORLD_SIZE, 0.5 - point.y / WORLD_SIZE});
        }
    }
    return land;
}

QRectF areaOf(TileId tile)
{
    // At zoom 2 the side is 0.25, so column 1 begins at x = 0.25.
    const double side = 1.0 / (1 << tile.zoom);
    return {tile.column * side, tile.row * side, side, side};
}

Land cut(const Land &land, const QRectF &area)
{
    Land within;
    for (QPolygonF ring : land) {
        ring = keepInside(ring, [&](QPointF point) { return point.x() - area.left(); });
        ring = keepInside(ring, [&](QPointF point) { return area.right() - point.x(); });
        ring = keepInside(ring, [&](QPointF point) { return point.y() - area.top(); });
        ring = keepInside(ring, [&](QPointF point) { return area.bottom() - point.y(); });
        // A ring wholly outside loses all its points and is dropped.
        if (!ring.isEmpty())
            within.append(ring);
    }
    return within;
}

} // namespace brellix
