#include "routing/SeaRouter.h"

#include "routing/ApproachCache.h"
#include "routing/TrackSearch.h"

#include <algorithm>
#include <bit>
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

/// The gates that stay open to a leg whatever is closed, for one of its ends lies in them.
GateSet openedByEnds(const SeaGraph &graph, const Waypoint &start, const Waypoint &end)
{
    return gatesWhere(graph.gates,
                      [&](const Gate &gate) { return opens(start, gate) || opens(end, gate); });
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

/// A track that avoids a passage of the cheapest one and is shorter costs a little more, for the
/// miles near the shore or in a channel that made the search pass it over. The search for one
/// stops at this cost: in 4,000 legs, those found cost up to 0.9 % more on long legs, and 15
/// more on a short one.
double mostCostOfDetour(double cheapest)
{
    return cheapest * 1.01 + 15;
}

/// A search from the far end tells those searches what the rest of the way costs, so that they
/// look only at the nodes that a track within their limit can pass, and need not search at all
/// where those nodes no longer join the ends. The first search goes on past the cheapest track
/// for it, to keep it to those nodes too. Of 2,000 legs, doing so for those that take at least
/// this many passages took 8.1 M nodes in all searches; from two passages, 8.4 M; for every leg,
/// 8.9 M; for none, 10.7 M. Since each passage has landmarks of the usual exclusions of its own,
/// from five passages or for none takes some 6 % fewer instructions in all, but the slowest legs
/// take longer.
constexpr int LEAST_PASSAGES_TO_LOOK_BACK = 3;

double milesAlong(const Track &track)
{
    double miles = 0;
    for (std::size_t i = 1; i < track.size(); ++i)
        miles += milesBetween(track[i - 1].place, track[i].place);
    return miles;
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

/// The cheapest track, unless one that also avoids a passage it takes is shorter. The `opened`
/// gates are never closed.
std::optional<Track> shortestTrack(const Vector &from, const Vector &to, const Waters &waters,
                                   GateSet opened, const ApproachCache &approaches)
{
    const SeaGraph &graph = waters.graph;
    const auto cheapest = [&](const Waters &sea, double most,
                              const RestOfWay &restOfWay) -> std::optional<Track> {
        const auto track = findTrack(from, to, sea, approaches, most, restOfWay);
        return track ? std::optional(straightened(*track, sea)) : std::nullopt;
    };
    CheapestTrack first(from, to, waters, approaches);
    if (!first.track())
        return std::nullopt;
    std::optional<Track> best = straightened(*first.track(), waters);

    // The search weighs miles near the shore and in channels, so the cheapest track can be longer
    // than one that avoids a passage it takes. Closing more must never make a route shorter.
    const GateSet passages = ~gatesWhere(graph.gates, std::mem_fn(&Gate::isArea));
    GateSet taken = 0;
    for (std::size_t i = 1; i < best->size(); ++i)
        taken |= gatesMet(graph.gates, (*best)[i - 1].place, (*best)[i].place,
                          passages & ~waters.closed & ~opened);
    const double mostCost = mostCostOfDetour(best->back().cost);
    // A search that keeps out of a passage whose detour the bounds alone put out of reach ends
    // at once; but where the search from the far end may be wanted, those passages are let go
    // first, so that it is spared where too few remain.
    for (std::size_t i = 0; i < graph.gates.size(); ++i) {
        const GateSet passage = GateSet(1) << i;
        if ((taken & passage) && std::popcount(taken) >= LEAST_PASSAGES_TO_LOOK_BACK
            && !mayFindTrack(from, to, {graph, waters.closed | passage}, approaches, mostCost))
            taken &= ~passage;
    }
    RestOfWay restOfWay;
    if (std::popcount(taken) >= LEAST_PASSAGES_TO_LOOK_BACK) {
        const NodeList<float> way = first.wayThere(mostCost);
        restOfWay = findRestOfWay(from, to, waters, approaches, mostCost, taken, way);
    }
    for (std::size_t i = 0; i < graph.gates.size(); ++i) {
        if (!(taken >> i & 1))
            continue;
        auto other = cheapest({graph, waters.closed | GateSet(1) << i}, mostCost, restOfWay);
        if (other && milesAlong(*other) < milesAlong(*best))
            best = std::move(other);
    }
    return best;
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
    const GateSet opened = openedByEnds(*m_graph, start, end);
    Waters waters{*m_graph, closed & ~opened};
    auto track = shortestTrack(a, b, waters, opened, *m_approaches);

    // An area is kept out of where that can be done, but never makes a voyage impossible.
    const GateSet areas = gatesWhere(m_graph->gates, std::mem_fn(&Gate::isArea));
    if (!track && (waters.closed & areas)) {
        waters.closed &= ~areas;
        track = shortestTrack(a, b, waters, opened, *m_approaches);
    }
    if (!track)
        return std::nullopt;
    return toLeg(*m_graph, *track, start, end);
}

} // namespace brellix::routing
