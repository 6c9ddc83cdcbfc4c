#include "routing/Track.h"

#include <algorithm>

namespace brellix::routing {
namespace {

/// A turn has to save this many miles to be made.
constexpr double COST_OF_TURN = 0.2;
/// A short cut may skip this many points, or any number that lie within that many miles.
constexpr std::size_t MOST_POINTS_SKIPPED = 4;
constexpr double MOST_MILES_SKIPPED = 40;
/// A run of cells out of a harbour keeps a point this often, for a short cut to begin at.
constexpr double MILES_BETWEEN_INSHORE_POINTS = 2;

Track withoutStraightRuns(const Track &track)
{
    Track kept{track.front()};
    for (std::size_t i = 1; i + 1 < track.size(); ++i) {
        const TrackPoint &point = track[i];
        const Vector &last = kept.back().place;
        if (milesOffArc(point.place, last, track[i + 1].place) > 0.01
            || (point.isInshore && milesBetween(last, point.place) > MILES_BETWEEN_INSHORE_POINTS))
            kept.push_back(point);
    }
    kept.push_back(track.back());
    return kept;
}

/// Whether a short cut to the point `to` would skip too much if it began at `from`, or before.
bool reachesTooFarBack(const Track &points, std::size_t from, std::size_t to)
{
    return to - from - 1 > MOST_POINTS_SKIPPED
           && points[to - 1].cost - points[from + 1].cost > MOST_MILES_SKIPPED;
}

double leastRoomBetween(const TrackPoint &from, const TrackPoint &to)
{
    return from.isInshore && to.isInshore ? 0 : LEAST_ROOM;
}

std::optional<double> costOfShortCut(const TrackPoint &from, const TrackPoint &to, double budget,
                                     const Waters &waters)
{
    const auto cost =
        waters.graph.chart.recalledCost(from.place, to.place, leastRoomBetween(from, to), budget);
    return cost && !waters.isBarred(from.place, to.place) ? cost : std::nullopt;
}

/// Most of what the chart knows of the short cuts lies far off in memory, so it is fetched for
/// the next point's short cuts while this point's are tried.
void prefetchShortCuts(const Track &points, std::size_t to, const Chart &chart)
{
    for (std::size_t from = to - 1; from-- > 0 && !reachesTooFarBack(points, from, to);) {
        chart.arcCosts.prefetch(points[from].place, points[to].place,
                                leastRoomBetween(points[from], points[to]));
    }
}

} // namespace

void appendReversed(Track &track, double gapCost, const Track &fromFarEnd)
{
    const double total = track.back().cost + gapCost + fromFarEnd.back().cost;
    for (auto point = fromFarEnd.rbegin(); point != fromFarEnd.rend(); ++point)
        track.push_back({point->place, total - point->cost, point->isInshore});
}

Track straightened(const Track &track, const Waters &waters)
{
    const Track points = withoutStraightRuns(track);
    // The cheapest way to each point over any of those before it.
    std::vector<double> cost(points.size());
    std::vector<std::size_t> previous(points.size());
    for (std::size_t to = 1; to < points.size(); ++to) {
        if (to + 1 < points.size())
            prefetchShortCuts(points, to + 1, waters.graph.chart);
        previous[to] = to - 1;
        cost[to] = cost[to - 1] + points[to].cost - points[to - 1].cost + COST_OF_TURN;
        const auto tryFrom = [&](std::size_t from) {
            const double spent = cost[from] + COST_OF_TURN;
            if (const auto cut =
                    costOfShortCut(points[from], points[to], cost[to] - spent, waters)) {
                cost[to] = spent + *cut;
                previous[to] = from;
            }
        };
        const std::size_t first = previous[to - 1];
        tryFrom(first);
        for (std::size_t from = to - 1; from-- > 0 && !reachesTooFarBack(points, from, to);) {
            // The first try comes out the same again unless another short cut has replaced it.
            if (from != first || (previous[to] != to - 1 && previous[to] != first))
                tryFrom(from);
        }
    }

    Track result;
    for (std::size_t i = points.size() - 1; i > 0; i = previous[i])
        result.push_back({points[i].place, cost[i], points[i].isInshore});
    result.push_back(points.front());
    std::ranges::reverse(result);
    return result;
}

} // namespace brellix::routing
