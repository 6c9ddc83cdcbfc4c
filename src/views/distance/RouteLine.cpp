/*
 * Joins the legs of a sea route into one path and draws it. Legs without computed points are first
 * densified in place, so the caller's list changes as well. The path lets longitudes run past 180
 * degrees, because a jump from 179 to -179 would draw a line back across the whole map.
 */
#include "views/distance/RouteLine.h"

#include "estimate/DistanceUtils.h"
#include "views/distance/MapSymbols.h"

#include <algorithm>

namespace brellix {
namespace {

bool isDensified(const RouteLeg &leg)
{
    return std::ranges::any_of(leg.route, [](const LegPoint &point) {
        return point.wt == POINT_TYPE_GREAT_CIRCLE || point.wt == POINT_TYPE_MERIDIAN_CROSSING;
    });
}

// Legs may meet in the same position, which would put it on the path twice. Port points are kept
// even then.
bool isSamePoint(const LegPoint &previous, const LegPoint &point)
{
    return previous.lon == point.lon && previous.lat == point.lat && previous.wt != POINT_TYPE_PORT
           && point.wt != POINT_TYPE_PORT;
}

/// 1 for a step eastward across longitude 180, -1 for one westward, else 0.
int judgeCrosses180Degrees(const LegPoint &previous, const LegPoint &point)
{
    // Only a step between these two bands counts as a crossing: 170 to -170 does, while 10 to -10
    // passes longitude 0 and does not.
    const auto isAsian = [](double lon) { return lon > 90 && lon <= 180; };
    const auto isAmerican = [](double lon) { return lon >= -180 && lon < -60; };
    if (isAsian(previous.lon) && isAmerican(point.lon))
        return 1;
    return isAmerican(previous.lon) && isAsian(point.lon) ? -1 : 0;
}

std::vector<MapPoint> pathOf(const QList<RouteLeg> &legs)
{
    std::vector<MapPoint> path;
    const LegPoint *previous = nullptr;
    // Full turns made so far, eastward positive. For 179, -179, 178 it goes 0, 1, 0, and the path
    // runs 179, 181, 178.
    int turns = 0;
    for (const RouteLeg &leg : legs) {
        for (const LegPoint &point : leg.route) {
            if (previous && isSamePoint(*previous, point))
                continue;
            if (previous)
                turns += judgeCrosses180Degrees(*previous, point);
            path.push_back(MapPoint::fromDegrees(point.lon + 360 * turns, point.lat));
            previous = &point;
        }
    }
    return path;
}

} // namespace

RouteLine::RouteLine(MapModel &map) : m_lineLayer(map.addLayer<GraphicsLayer>("lineLayer")) {}

void RouteLine::drawDistanceLine(QList<RouteLeg> &legs)
{
    // Each further pass would add another point where a leg crosses longitude 180.
    if (std::ranges::none_of(legs, isDensified))
        DistanceUtils::reBuildLinePoint(legs);
    clear();
    m_lineLayer.addLine(pathOf(legs), MapSymbols::routeLine());
    // Stored after clear, which empties it.
    m_drawn = legs;
}

void RouteLine::clear()
{
    m_lineLayer.clear();
    m_drawn.clear();
}

} // namespace brellix
