#pragma once

#include "map/Mercator.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>

namespace brellix {

/// What the map shows at one moment. Screen positions are device pixels from its top left corner.
struct Viewport
{
    QSizeF size{480, 800};
    /// The edges that bars cover.
    QMarginsF insets;
    /// Device pixels to a pixel at 240 dpi.
    double scale = 1;
    /// What lies in the middle of the whole view.
    MapPoint centre;
    double zoom = 0;

    QRectF rect() const { return {QPointF(), size}; }
    /// The part that no bar covers.
    QRectF uncovered() const;
    /// Metres to a device pixel.
    double resolution() const;
    double worldPixels() const { return WORLD_SIZE / resolution(); }

    MapPoint toMap(QPointF position) const;
    /// The position of this very point, whichever copy of the world it lies on.
    QPointF toScreen(MapPoint point) const;
    /// The position of the point on the copy of the world that brings it closest to `target`.
    QPointF nearestCopy(MapPoint point, QPointF target) const;
    /// The horizontal shifts, by whole worlds, at which an area of the screen is in view.
    QList<double> shiftsInView(const QRectF &area) const;

    bool operator==(const Viewport &) const = default;
};

} // namespace brellix
