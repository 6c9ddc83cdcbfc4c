#include "routing/CostBound.h"

#include "routing/Frontier.h"
#include "routing/SeaRouter.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <random>

using namespace brellix::routing;

namespace brellix::test {
namespace {

const SeaGraph &graph()
{
    static const SeaGraph graph =
        SeaGraph::read((QCoreApplication::applicationDirPath() + "/service-data/").toStdString()
                       + SeaGraph::FILE_NAME)
            .value();
    return graph;
}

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

} // namespace
} // namespace brellix::test
