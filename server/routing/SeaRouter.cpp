#include "routing/SeaRouter.h"

#include "routing/ApproachCache.h"
#include "routing/TrackSearch.h"

#include <algorithm>
#include <functional>
#include <map>

namespace brellix::routing {
namespace {

/// A cape's gate runs far out to sea. A leg that crosses it beyond this many miles is not said to
/// pass the cape.
constexpr double NAMING_RANGE = 200;

Waypoint toWaypoint(const LegEnd &end)
{
    if (const auto *via = std::get_if<const RoutePoint *>(&end))
        return {(*via)->position, *via};
    const auto &position = std::get<Position>(end);
    return {{position.lat, std::remainder(position.lon, 360)}};
}

bool isOnEarth(const Position &position)
{
    return std::abs(position.lat) <= 90 && std::isfinite(position.lon);
}

/// A via point opens its passage but not the area round it, whose lanes lead there.
bool opens(const Waypoint &end, const Gate &gate)
{
    return gate.holds(toVector(end.position)) && !(end.routePoint && gate.isArea());
}

/// Those of the closed gates that neither end lies in.
GateSet closedToLeg(const SeaGraph &graph, GateSet closed, const Waypoint &start,
                    const Waypoint &end)
{
    return gatesWhere(graph.gates, [&](const Gate &gate) {
        const bool isClosed = closed >> (&gate - graph.gates.data()) & 1;
        return isClosed && !opens(start, gate) && !opens(end, gate);
    });
}

/// The route points whose gates the arc crosses, in sailing order and placed on the arc.
std::multimap<double, Waypoint> routePointsPassed(const SeaGraph &graph, const Vector &from,
                                                  const Vector &to)
{
    std::multimap<double, Waypoint> passed;
    for (std::size_t i = 0; i < graph.routePoints.size(); ++i) {
        const auto place = graph.gates[i].crossedAt(from, to);
        if (place && milesBetween(*place, graph.gates[i].middle) <= NAMING_RANGE)
            passed.insert(
                {milesBetween(from, *place), {toPosition(*place), &graph.routePoints[i]}});
    }
    return passed;
}

/// A point that falls on the one before it only lends that one its name.
void append(std::vector<Waypoint> &points, const Waypoint &point)
{
    Waypoint &last = points.back();
    if (points.size() == 1 || (last.routePoint && point.routePoint)
        || milesBetween(toVector(last.position), toVector(point.position)) > 0.001)
        points.push_back(point);
    else if (point.routePoint)
        last.routePoint = point.routePoint;
}

Leg toLeg(const SeaGraph &graph, const Track &track, const Waypoint &start, const Waypoint &end)
{
    Leg leg{{start}};
    for (std::size_t i = 1; i < track.size(); ++i) {
        const Vector &from = track[i - 1].place;
        const Vector &to = track[i].place;
        for (const auto &[miles, point] : routePointsPassed(graph, from, to)) {
            if (point.routePoint != end.routePoint
                && std::ranges::count(leg.points, point.routePoint, &Waypoint::routePoint) == 0)
                append(leg.points, point);
        }
        if (i + 1 < track.size())
            append(leg.points, {toPosition(to)});
        leg.distance += milesBetween(from, to);
    }
    leg.points.push_back(end);
    return leg;
}

} // namespace

std::unique_ptr<const SeaRouter> SeaRouter::load(const std::filesystem::path &folder,
                                                 std::string &error)
{
    const auto file = folder / SeaGraph::FILE_NAME;
    auto graph = SeaGraph::read(file);
    if (!graph) {
        error = "The sea graph " + file.string() + " is missing or damaged.";
        return nullptr;
    }
    return std::make_unique<SeaRouter>(std::move(*graph));
}

SeaRouter::SeaRouter(SeaGraph &&graph)
    : m_graph(std::make_unique<SeaGraph>(std::move(graph))),
      m_approaches(std::make_unique<ApproachCache>())
{}

SeaRouter::~SeaRouter() = default;

std::span<const RoutePoint> SeaRouter::routePoints() const
{
    return m_graph->routePoints;
}

const RoutePoint *SeaRouter::findRoutePoint(std::string_view id) const
{
    const auto found = std::ranges::find(m_graph->routePoints, id, &RoutePoint::id);
    return found == m_graph->routePoints.end() ? nullptr : &*found;
}

GateSet SeaRouter::gatesClosedBy(std::string_view exclusions) const
{
    return routing::gatesClosedBy(m_graph->gates, exclusions);
}

std::optional<Leg> SeaRouter::route(const LegEnd &from, const LegEnd &to, GateSet closed) const
{
    const Waypoint start = toWaypoint(from);
    const Waypoint end = toWaypoint(to);
    if (!isOnEarth(start.position) || !isOnEarth(end.position))
        return std::nullopt;
    if (start.position == end.position)
        return Leg{{start, end}};

    const Vector a = toVector(start.position);
    const Vector b = toVector(end.position);
    Waters waters{*m_graph, closedToLeg(*m_graph, closed, start, end)};
    auto track = findTrack(a, b, waters, *m_approaches);

    // An area is kept out of where that can be done, but never makes a voyage impossible.
    const GateSet areas = gatesWhere(m_graph->gates, std::mem_fn(&Gate::isArea));
    if (!track && (waters.closed & areas)) {
        waters.closed &= ~areas;
        track = findTrack(a, b, waters, *m_approaches);
    }
    if (!track)
        return std::nullopt;
    return toLeg(*m_graph, straightened(*track, waters), start, end);
}

} // namespace brellix::routing
