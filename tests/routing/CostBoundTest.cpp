#include "routing/CostBound.h"

#include "routing/Frontier.h"
#include "routing/SeaRouter.h"

#include "BuiltSeaGraph.h"

#include <gmock/gmock.h>

#include <random>

using namespace brellix::routing;

namespace brellix::test {
namespace {

/// The cheapest cost from `start` to every node, by plain Dijkstra's.
std::vector<double> costsFrom(NodeIndex start, GateSet closed)
{
    Frontier frontier(graph().nodes.size());
    frontier.offer(start, Frontier::START, 0);
    while (const auto node = frontier.takeBelow(Frontier::UNREACHED)) {
        for (const Edge &edge : graph().edgesFrom(*node)) {
            if (!(edge.gates & closed))
                frontier.offer(edge.to, *node, frontier.cost(*node) + edge.cost);
        }
    }
    std::vector<double> costs;
    for (NodeIndex node = 0; node < graph().nodes.size(); ++node)
        costs.push_back(frontier.cost(node));
    return costs;
}

TEST(CostBound, RestsOnEdgesThatLeadBackAlikeAndNoneToAnOffing)
{
    // The landmarks keep one cost between a node and each of them for both ways round.
    const SeaGraph &sea = graph();
    for (NodeIndex from = 0; from < sea.nodes.size(); ++from) {
        for (const Edge &edge : sea.edgesFrom(from)) {
            ASSERT_FALSE(sea.nodes[edge.to].isOffing) << from << " to " << edge.to;
            if (sea.nodes[from].isOffing)
                continue;
            // Two nodes may be joined twice, by a channel's reach and by a sightline.
            const auto leadsBack = [&](const Edge &back) {
                return back.to == from && back.cost == edge.cost && back.gates == edge.gates;
            };
            EXPECT_TRUE(std::ranges::any_of(sea.edgesFrom(edge.to), leadsBack))
                << from << " to " << edge.to;
        }
    }
}

TEST(CostBound, NeverOverstatesTheCostWhateverIsClosed)
{
    ASSERT_FALSE(graph().landmarks.empty());
    const GateSet usual = gatesClosedBy(graph().gates, "-2,19665,53829,13567,25091,22445,61705");
    const GateSet suezAndPanama = gatesClosedBy(graph().gates, "23048,12106");
    std::mt19937 random(12);
    const auto anyNode = [&] { return NodeIndex(random() % graph().nodes.size()); };

    int tighter = 0;
    for (const GateSet closed : {GateSet(0), suezAndPanama, usual, usual | suezAndPanama}) {
        for (int i = 0; i < 4; ++i) {
            const NodeIndex start = anyNode();
            const std::vector<double> costs = costsFrom(start, closed);
            for (int j = 0; j < 300; ++j) {
                // A leg can leave the graph at several nodes, each at a cost of its own.
                const Vector end = graph().nodes[anyNode()].place;
                std::vector<Finish> finishes;
                for (const NodeIndex node : {anyNode(), anyNode()})
                    finishes.push_back({node, milesBetween(graph().nodes[node].place, end) + 7});
                const double cost = std::min(costs[finishes[0].node] + finishes[0].cost,
                                             costs[finishes[1].node] + finishes[1].cost);
                const double bound = CostBound(graph(), closed, end, finishes).from(start);
                if (std::isfinite(cost)) {
                    ASSERT_LE(bound, cost) << "closed " << closed << ", from " << start;
                }
                tighter += bound > milesBetween(graph().nodes[start].place, end) + 100;
            }
        }
    }
    EXPECT_GT(tighter, 1000) << "The landmarks should know better than the great circle.";
}

NodeIndex nodeNearest(const Position &position)
{
    const Vector place = toVector(position);
    const auto &nodes = graph().nodes;
    const auto nearest = std::ranges::min_element(nodes, {}, [&](const Node &node) {
        return node.isOffing ? 1e9 : milesBetween(node.place, place);
    });
    return NodeIndex(nearest - nodes.begin());
}

TEST(CostBound, KnowsHowFarRoundAClosedPassageLeads)
{
    // Each passage is closed on top of the usual exclusions, which keep their landmarks.
    const GateSet usual = gatesClosedBy(graph().gates, "-2,19665,53829,13567,25091,22445,61705");
    const struct
    {
        const char *passage;
        Position from;
        Position to;
    } cases[] = {
        {"23048", {31.5, 32.4}, {27.5, 34.0}}, // Port Said to the Red Sea, round Africa
        {"23048", {27.5, 34.0}, {33.5, 28.0}}, // and back, from the other side
        {"70001", {36.2, -2.0}, {36.0, -8.0}}, // the Alboran Sea out past Gibraltar
        {"70013", {25.0, 58.0}, {26.8, 51.5}}, // into the Gulf, whose only way in is closed
    };
    for (const auto &[passage, from, to] : cases) {
        const GateSet closed = usual | gatesClosedBy(graph().gates, passage);
        const NodeIndex start = nodeNearest(from);
        const NodeIndex end = nodeNearest(to);
        const double cost = costsFrom(start, closed)[end];
        const Finish finish{end, 0};
        const double bound =
            CostBound(graph(), closed, graph().nodes[end].place, {&finish, 1}).from(start);
        const double open =
            CostBound(graph(), usual, graph().nodes[end].place, {&finish, 1}).from(start);
        if (std::isinf(cost)) {
            EXPECT_EQ(bound, cost) << passage;
        } else {
            EXPECT_LE(bound, cost) << passage;
            EXPECT_GT(bound, 0.9 * cost) << passage << ": the passage open promises " << open;
        }
    }
}

} // namespace
} // namespace brellix::test
