#pragma once

#include "map/TileId.h"
#include "shapes/Shapefile.h"

#include <QPolygonF>

namespace brellix {

/// Rings in a world of side 1 that has its origin in the north-west corner.
using Land = QList<QPolygonF>;

Land project(const QList<ShapePart> &rings);

QRectF areaOf(TileId tile);

/// The land within the area. Rings that leave it run along its edge instead.
Land cut(const Land &land, const QRectF &area);

} // namespace brellix
