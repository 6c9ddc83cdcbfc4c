/*
 * Checks that a rest of the way worked out once for a voyage changes neither whether a track is
 * found nor what it costs. For each voyage the cheapest track through the usual waters sets a cost
 * limit, and that same search then feeds findRestOfWay. Each gate of the graph is closed in turn,
 * and findTrack runs with and without the rest so that the two answers can be compared.
 */
#include "routing/TrackSearch.h"

#include "routing/ApproachCache.h"
#include "routing/Frontier.h"

#include "BuiltSeaGraph.h"

#include <gmock/gmock.h>

using namespace brellix::routing;

namespace brellix::test {
namespace {

TEST(TrackSearch, TheWayThereAndTheRestOfTheWayLeaveEveryTrackAsItWas)
{
    // Long voyages, which take many passages. Each is searched again with one more closed, the
    // way the router looks for a shorter track that keeps out of a passage.
    constexpr Position ROTTERDAM{51.9, 4.47}, SHANGHAI{31.37, 121.6}, NEW_YORK{40.68, -74.03},
        BUSAN{35.1, 129.05}, PIRAEUS{37.94, 23.62}, HOUSTON{29.74, -95.2};
    const std::pair<Position, Position> voyages[] = {
        {ROTTERDAM, SHANGHAI}, {BUSAN, NEW_YORK}, {HOUSTON, PIRAEUS}};
    const Waters usual{graph(),
                       gatesClosedBy(graph().gates, "-2,19665,53829,13567,25091,22445,61705")};
    const ApproachCache cache;
    int found = 0;
    for (const auto &[start, end] : voyages) {
        const Vector from = toVector(start);
        const Vector to = toVector(end);
        CheapestTrack first(from, to, usual, cache);
        // The limit is 5% above the cheapest cost, so 1000 would allow 1050. Every search below
        // must use the same limit as the rest.
        const double mostCost = first.track()->back().cost * 1.05;
        const RestOfWay rest = findRestOfWay(from, to, usual, cache, mostCost, ~usual.closed,
                                             first.wayThere(mostCost));
        ASSERT_EQ(rest.costs().size(), graph().nodes.size());
        EXPECT_GT(std::ranges::count(rest.costs(), Frontier::UNREACHED), graph().nodes.size() / 2)
            << "The far search should rule most of the world out.";

        for (std::size_t gate = 0; gate < graph().gates.size(); ++gate) {
            // A gate that is closed already leaves the set as it was, which merely repeats the
            // usual search.
            const Waters avoiding{graph(), usual.closed | GateSet(1) << gate};
            const auto plain = findTrack(from, to, avoiding, cache, mostCost);
            const auto helped = findTrack(from, to, avoiding, cache, mostCost, rest);
            ASSERT_EQ(plain.has_value(), helped.has_value()) << graph().gates[gate].code;
            // This holds one way only: mayFindTrack may say yes where there is no track, but not
            // no where there is one.
            EXPECT_TRUE(!plain || mayFindTrack(from, to, avoiding, cache, mostCost))
                << graph().gates[gate].code;
            if (plain) {
                EXPECT_NEAR(plain->back().cost, helped->back().cost, 1e-6)
                    << graph().gates[gate].code;
                ++found;
            }
        }
    }
    // Without this count the loop would also pass if no search found anything.
    EXPECT_GT(found, 20) << "Most passages should leave a way within the limit.";
}

} // namespace
} // namespace brellix::test
