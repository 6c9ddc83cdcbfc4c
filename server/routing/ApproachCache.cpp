/*
 * Answers from the graph's own harbours first, then from the ways kept in memory, and searches
 * only when both fail. An answer is kept under its end and the closed gates near that end, so it
 * must not depend on the other end. The mutex guards the map and its byte count, but not the
 * search.
 */
#include "routing/ApproachCache.h"

#include <algorithm>

namespace brellix::routing {
namespace {

/// Those found for `end` as the graph was made, if it is a port of the table: one for each set of
/// the gates near it closed.
std::span<const Harbour> madeWithGraph(const Vector &end, const SeaGraph &graph)
{
    // The binary search needs the harbours sorted by `orderOf` of their ends.
    const std::span harbours(graph.harbours.data(), graph.harbours.size());
    return std::ranges::equal_range(
        harbours, Harbour::orderOf(end), {},
        [](const Harbour &harbour) { return Harbour::orderOf(harbour.end); });
}

std::shared_ptr<const Approaches> approachesOf(const Harbour &harbour, const Vector &end,
                                               const SeaGraph &graph)
{
    // All harbours share these two arrays, and each owns a run: a `firstWay` of 10 and a
    // `wayCount` of 3 copy ways 10 to 12.
    const Approach *ways = graph.harbourWays.data() + harbour.firstWay;
    const Step *steps = graph.harbourSteps.data() + harbour.firstStep;
    return std::make_shared<const Approaches>(Approaches{
        .toGraph{ways, ways + harbour.wayCount},
        .end = end,
        .steps{steps, steps + harbour.stepCount},
    });
}

} // namespace

std::shared_ptr<const Approaches> ApproachCache::find(const Vector &end, const Vector &otherEnd,
                                                      const Waters &waters) const
{
    // These results may hold a way to the other end, so they would be wrong for another leg from
    // the same end.
    if (isInOpenSea(end, waters.graph.chart) || isWithinReach(end, otherEnd))
        return std::make_shared<const Approaches>(findApproaches(end, otherEnd, waters));

    const std::span<const Harbour> made = madeWithGraph(end, waters.graph);
    std::optional<GateSet> nearby;
    if (!made.empty()) {
        nearby = made.front().nearby;
        // With gates 2 and 3 closed but only 1 and 2 nearby, the entry for gate 2 alone fits.
        const auto harbour = std::ranges::find(made, waters.closed & *nearby, &Harbour::closed);
        if (harbour != made.end())
            return approachesOf(*harbour, end, waters.graph);
    }

    const std::array<double, 3> key = Harbour::orderOf(end);
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto harbour = m_harbours.find(key); harbour != m_harbours.end()) {
            // Kept even if no ways fit these closed gates, which saves measuring every gate again.
            nearby = harbour->second.nearby;
            const auto found = harbour->second.byClosed.find(waters.closed & *nearby);
            if (found != harbour->second.byClosed.end())
                return found->second;
        }
    }
    if (!nearby)
        nearby = gatesWithinReach(end, waters.graph.gates);
    // The gates farther off cannot bar a way out, and are not worth testing each step against.
    const Waters near{waters.graph, waters.closed & *nearby};
    auto approaches = std::make_shared<const Approaches>(findApproaches(end, otherEnd, near));

    const std::size_t bytes = sizeof(decltype(m_harbours)::value_type)
                              + sizeof(decltype(Found::byClosed)::value_type) + sizeof(Approaches)
                              + approaches->toGraph.capacity() * sizeof(Approach)
                              + approaches->steps.capacity() * sizeof(Step);

    const std::scoped_lock lock(m_mutex);
    m_bytes += bytes;
    if (m_bytes > MOST_BYTES) {
        // Callers that still hold ways keep them alive through their shared pointers.
        m_harbours.clear();
        m_bytes = bytes;
    }
    // Looked up afresh, as the map may have changed while unlocked. If another thread stored the
    // same ways meanwhile, `emplace` keeps those.
    Found &harbour = m_harbours[key];
    harbour.nearby = *nearby;
    harbour.byClosed.emplace(waters.closed & *nearby, approaches);
    return approaches;
}

} // namespace brellix::routing
