/*
 * Converts between degrees and Web Mercator metres and finds the extent of a set of points.
 * Latitude goes through the spherical Mercator formula and its inverse, while longitude is linear.
 * Extents treat x as a circle one world round, so the points may come from different world copies.
 */
#include "map/Mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brellix {
namespace {

constexpr double EARTH_RADIUS = WORLD_SIZE / (2 * std::numbers::pi);
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
// The latitude at which the world is as high as it is wide.
constexpr double EDGE_LATITUDE = 85.0511287798066;

} // namespace

MapPoint MapPoint::fromDegrees(double longitude, double latitude)
{
    const double radians = std::clamp(latitude, -EDGE_LATITUDE, EDGE_LATITUDE) * RADIANS_PER_DEGREE;
    return {longitude / 360 * WORLD_SIZE, EARTH_RADIUS * std::asinh(std::tan(radians))};
}

double MapPoint::longitude() const
{
    return x / WORLD_SIZE * 360;
}

double MapPoint::latitude() const
{
    return std::atan(std::sinh(y / EARTH_RADIUS)) / RADIANS_PER_DEGREE;
}

bool MapPoint::isValid() const
{
    return std::isfinite(x) && std::isfinite(y);
}

std::optional<Extent> Extent::around(std::vector<MapPoint> points)
{
    // A NaN would break the ordering that the sort needs.
    std::erase_if(points, [](MapPoint point) { return !point.isValid(); });
    if (points.empty())
        return std::nullopt;
    for (MapPoint &point : points)
        point.x = std::remainder(point.x, WORLD_SIZE);
    std::ranges::sort(points, {}, &MapPoint::x);

    const auto [south, north] = std::ranges::minmax(points, {}, &MapPoint::y);
    Extent least{points.front().x, south.y, points.back().x, north.y};
    // The short way round leaves out the widest gap between neighbours.
    for (size_t i = 1; i < points.size(); ++i) {
        // Starts east of a gap and ends west of it, one world on: for longitudes -170 and 170 it
        // runs from 170 to 190, 20 degrees wide instead of 340.
        const Extent across{points[i].x, south.y, points[i - 1].x + WORLD_SIZE, north.y};
        if (across.width() < least.width())
            least = across;
    }
    return least;
}

Extent Extent::expanded(double factor) const
{
    // Half the growth goes on each side.
    const double dx = width() * (factor - 1) / 2;
    const double dy = height() * (factor - 1) / 2;
    return {xMin - dx, yMin - dy, xMax + dx, yMax + dy};
}

} // namespace brellix
