#pragma once

#include <optional>
#include <vector>

namespace brellix {

/// The side of the square Web Mercator world, in metres.
inline constexpr double WORLD_SIZE = 40'075'016.685578488;

/// A position in Web Mercator metres, east and north of longitude 0 on the equator.
struct MapPoint
{
    double x = 0;
    double y = 0;

    /// Longitudes beyond 180 run on into the next copy of the world; the poles fall on its edges.
    static MapPoint fromDegrees(double longitude, double latitude);

    double longitude() const;
    double latitude() const;
    /// False for a position made from something that is not a number.
    bool isValid() const;

    bool operator==(const MapPoint &) const = default;
};

/// A rectangle of the map. One that crosses longitude 180 has its `xMax` in the next world copy.
struct Extent
{
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    /// The least extent that holds the valid points, taken the short way round the world.
    static std::optional<Extent> around(std::vector<MapPoint> points);

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    MapPoint centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    /// Grown about its centre.
    Extent expanded(double factor) const;
};

} // namespace brellix
