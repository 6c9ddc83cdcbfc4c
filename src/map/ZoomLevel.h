#pragma once

#include "map/Mercator.h"

#include <QList>

#include <cmath>

namespace brellix {

/// The side of a tile in pixels. At zoom 0 one tile holds the world; each step doubles the side.
inline constexpr int TILE_SIZE = 256;
inline constexpr int DEEPEST_ZOOM = 23;

/// One level of a tiled layer. Its number is the provider's own, and need not be its zoom.
struct ZoomLevel
{
    int level = 0;
    /// Metres to a pixel.
    double resolution = 0;

    static double resolutionAt(double zoom) { return WORLD_SIZE / TILE_SIZE / std::exp2(zoom); }
    static double zoomAt(double resolution) { return std::log2(resolutionAt(0) / resolution); }

    double zoom() const { return zoomAt(resolution); }

    bool operator==(const ZoomLevel &) const = default;
};

/// From the coarsest level to the deepest.
using ZoomLevels = QList<ZoomLevel>;

/// The levels from `first` to `last` of a provider that numbers them by their zoom.
ZoomLevels standardLevels(int first, int last);

/// The list must not be empty.
ZoomLevel nearestLevel(const ZoomLevels &levels, double zoom);

} // namespace brellix
