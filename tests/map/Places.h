#pragma once

#include "map/Mercator.h"

#include <QLineF>
#include <gmock/gmock.h>

namespace brellix::test {

inline const MapPoint rotterdam = MapPoint::fromDegrees(4.1, 51.95);
inline const MapPoint singapore = MapPoint::fromDegrees(103.8, 1.25);
inline const MapPoint shanghai = MapPoint::fromDegrees(121.5, 31.2);
inline const MapPoint losAngeles = MapPoint::fromDegrees(-118.3, 33.7);

/// Matches a screen position within a pixel of the expected one.
MATCHER_P(IsAt, expected, "")
{
    const QLineF miss(arg, expected);
    *result_listener << "which is off by " << miss.dx() << ", " << miss.dy();
    return miss.length() < 1;
}

} // namespace brellix::test
