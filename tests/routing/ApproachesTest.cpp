#include "routing/Approaches.h"

#include <gmock/gmock.h>

using namespace brellix::routing;

namespace brellix::test {
namespace {

/// Water with seven miles of room everywhere, where a mile costs one, so that a way due north or
/// south costs as many as the rows it crosses, and nodes at the centres of the cells given.
SeaGraph openWaterWithNodes(std::vector<Cell> cells)
{
    SeaGraph graph;
    graph.chart.tiles.assign(Chart::TILE_ROWS * Chart::TILE_COLUMNS, 7);
    std::ranges::sort(cells, {}, &Cell::row);
    for (const Cell &cell : cells) {
        graph.nodesFromSouth.push_back(NodeIndex(graph.nodes.size()));
        graph.nodes.push_back({toVector(cell.centre()), cell});
    }
    return graph;
}

TEST(Approaches, LeadToEveryNodeWithinTheLimitAndToTheOtherEndBeyondThem)
{
    const Cell end{6000, 1000};
    const auto north = [&](int rows) { return Cell{end.row + rows, end.column}; };
    // The nearest node, 10 rows north, sets the limit 30 beyond it: the node 39 rows south lies
    // just within it and the one 45 rows north beyond it. No node within it lies past the other
    // end.
    const SeaGraph graph = openWaterWithNodes({north(-39), north(10), north(45)});
    const Vector otherEnd = toVector(north(35).centre());

    const Approaches found = findApproaches(toVector(end.centre()), otherEnd, {graph});

    std::vector<NodeIndex> nodes;
    for (const Approach &approach : found.toGraph)
        nodes.push_back(approach.node);
    EXPECT_THAT(nodes, testing::ElementsAre(1, 0));
    ASSERT_TRUE(found.toOtherEnd);
    EXPECT_EQ(found.toOtherEnd->back().place, otherEnd);
    EXPECT_NEAR(found.toOtherEnd->back().cost, 35, 1e-6);
}

} // namespace
} // namespace brellix::test
