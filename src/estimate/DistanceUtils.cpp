#include "estimate/DistanceUtils.h"

#include <cmath>

namespace brellix::DistanceUtils {
namespace {

/// Radians per degree. It is not quite pi / 180, but the points of saved estimates come from it.
constexpr double PARM = 0.0174532925;
/// Degrees of longitude between added points.
constexpr double STEP = 1;

struct GeoPoint
{
    double lat = 0;
    double lon = 0;
};

/// The point of the great circle through a and b that is farthest from the equator, on a's side.
GeoPoint getVertex(GeoPoint a, GeoPoint b)
{
    const double hemisphere = a.lat < 0 ? -1 : 1;
    const double phi1 = std::abs(a.lat) * PARM;
    const double phi2 = hemisphere * b.lat * PARM;
    const double span = std::abs(b.lon - a.lon) * PARM;

    double course = std::atan(
        std::sin(span) / (std::tan(phi2) * std::cos(phi1) - std::cos(span) * std::sin(phi1)));
    if (course < 0)
        course += 180 * PARM;

    const double lat = std::acos(std::cos(phi1) * std::sin(course)) / PARM;
    const double toVertex = std::atan(1 / (std::sin(phi1) * std::tan(course))) / PARM;
    const double lon = a.lon > b.lon ? a.lon - toVertex : a.lon + toVertex;
    return {.lat = hemisphere * lat, .lon = std::remainder(lon, 360)};
}

GeoPoint calcPoint(double lon, GeoPoint vertex)
{
    const double slope = std::cos((lon - vertex.lon) * PARM) * std::tan(vertex.lat * PARM);
    return {.lat = std::atan(slope) / PARM, .lon = lon};
}

/// Appends the points that lie strictly between two longitudes.
void divideRoute(double from, double to, GeoPoint vertex, QList<LegPoint> &points)
{
    const bool crossesMeridian = std::abs(from + to) < std::abs(from - to);
    if (crossesMeridian) {
        const double meridian = std::abs(from - to) > 180 ? 180 : 0;
        const auto onSideOf = [=](double lon) {
            return meridian != 0 && lon < 0 ? -meridian : meridian;
        };
        divideRoute(from, onSideOf(from), vertex, points);
        points.append({.lat = calcPoint(meridian, vertex).lat,
                       .lon = onSideOf(to),
                       .wt = POINT_TYPE_MERIDIAN_CROSSING});
        divideRoute(onSideOf(to), to, vertex, points);
        return;
    }

    const int steps = int(std::abs(to - from) / STEP);
    for (int k = 1; k < steps; ++k) {
        const GeoPoint point = calcPoint(to > from ? from + k * STEP : from - k * STEP, vertex);
        points.append({.lat = point.lat, .lon = point.lon, .wt = POINT_TYPE_GREAT_CIRCLE});
    }
}

void appendPointsBetween(const LegPoint &start, const LegPoint &end, QList<LegPoint> &points)
{
    if (start.wt == POINT_TYPE_GREAT_CIRCLE && end.wt == POINT_TYPE_GREAT_CIRCLE)
        return;
    // From 180 to -180 the ship stays on one meridian, along which no latitude can be computed.
    const double span = std::abs(end.lon - start.lon);
    if (span <= STEP || span == 360)
        return;
    const GeoPoint vertex = getVertex({start.lat, start.lon}, {end.lat, end.lon});
    if (std::isfinite(vertex.lat) && std::isfinite(vertex.lon))
        divideRoute(start.lon, end.lon, vertex, points);
}

QList<LegPoint> buildLinePoints(const QList<LegPoint> &route)
{
    QList<LegPoint> points;
    for (qsizetype i = 0; i < route.size(); ++i) {
        if (i > 0)
            appendPointsBetween(route[i - 1], route[i], points);
        points.append(route[i]);
    }
    return points;
}

} // namespace

QList<RouteLeg> &reBuildLinePoint(QList<RouteLeg> &legs)
{
    for (RouteLeg &leg : legs)
        leg.route = buildLinePoints(leg.route);
    return legs;
}

} // namespace brellix::DistanceUtils
