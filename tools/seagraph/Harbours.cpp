#include "seagraph/Harbours.h"

#include "routing/Approaches.h"
#include "seagraph/Parallel.h"

#include <algorithm>
#include <functional>
#include <map>

namespace brellix::routing {
namespace {

struct Found
{
    Harbour harbour;
    Approaches approaches;
};

/// The ways out of the harbour at `end`, one for each set of the gates near it that is closed:
/// those that `closedSets` close, and those with one passage more, as the searches for a track
/// that keeps out of a passage close.
std::vector<Found> findAt(const Vector &end, const SeaGraph &graph,
                          std::span<const GateSet> closedSets)
{
    if (isInOpenSea(end, graph.chart))
        return {};
    const GateSet nearby = gatesWithinReach(end, graph.gates);
    const GateSet passages = nearby & ~gatesWhere(graph.gates, std::mem_fn(&Gate::isArea));
    // From the other side of the world, so that no way out leads to the other end.
    const Vector farAway = Vector{} - end;
    std::vector<Found> found;
    const auto findWith = [&](GateSet closed) {
        if (std::ranges::find(found, closed, [](const Found &f) { return f.harbour.closed; })
            == found.end())
            found.push_back({{.end = end, .nearby = nearby, .closed = closed},
                             findApproaches(end, farAway, {graph, closed})});
    };
    for (const GateSet closedSet : closedSets) {
        findWith(closedSet & nearby);
        for (std::size_t i = 0; i < graph.gates.size(); ++i) {
            if (passages >> i & 1)
                findWith((closedSet & nearby) | GateSet(1) << i);
        }
    }
    return found;
}

} // namespace

void findHarbours(SeaGraph &graph, std::span<const Position> ends,
                  std::span<const GateSet> closedSets)
{
    std::map<std::array<double, 3>, Vector> byCoordinates;
    for (const Position &position : ends) {
        const Vector end = toVector(position);
        byCoordinates.emplace(Harbour::orderOf(end), end);
    }
    std::vector<Vector> sorted;
    for (const auto &[coordinates, end] : byCoordinates)
        sorted.push_back(end);

    // As reading the graph does, so that the searches here test the gates as the router's do.
    std::ranges::for_each(graph.gates, &Gate::bound);
    std::vector<std::vector<Found>> found(sorted.size());
    inParallel(sorted.size(),
               [&](std::size_t i) { found[i] = findAt(sorted[i], graph, closedSets); });

    for (const std::vector<Found> &atEnd : found) {
        for (const Found &each : atEnd) {
            Harbour harbour = each.harbour;
            harbour.firstWay = std::uint32_t(graph.harbourWays.size());
            harbour.wayCount = std::uint32_t(each.approaches.toGraph.size());
            harbour.firstStep = std::uint32_t(graph.harbourSteps.size());
            harbour.stepCount = std::uint32_t(each.approaches.steps.size());
            for (const Approach &way : each.approaches.toGraph)
                graph.harbourWays.push_back(way);
            for (const Step &step : each.approaches.steps)
                graph.harbourSteps.push_back(step);
            graph.harbours.push_back(harbour);
        }
    }
}

} // namespace brellix::routing
