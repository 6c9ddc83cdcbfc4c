/*
 * Builds level lists for providers that number levels by zoom, and picks the level closest to a
 * zoom.
 */
#include "map/ZoomLevel.h"

#include <algorithm>

namespace brellix {

ZoomLevels standardLevels(int first, int last)
{
    ZoomLevels levels;
    // A range wholly outside 0 to 23 gives an empty list.
    for (int level = std::max(first, 0); level <= std::min(last, DEEPEST_ZOOM); ++level)
        levels.append({level, ZoomLevel::resolutionAt(level)});
    return levels;
}

ZoomLevel nearestLevel(const ZoomLevels &levels, double zoom)
{
    // On a tie the first wins, which is the coarser: 3.5 gives 3.
    return std::ranges::min(levels, {},
                            [&](const ZoomLevel &level) { return std::abs(level.zoom() - zoom); });
}

} // namespace brellix
