#include "routing/Chart.h"

#include <gmock/gmock.h>

using namespace brellix::routing;

namespace brellix::test {
namespace {

/// Open water everywhere but for an island of one tile's cells just north-east of 0 N 0 E,
/// with shoal water round it.
Chart chartWithIsland()
{
    Chart chart;
    chart.tiles.assign(Chart::TILE_ROWS * Chart::TILE_COLUMNS, 7);
    Chart::Detail detail;
    for (int row = 0; row < Chart::TILE_SIZE; ++row) {
        for (int column = 0; column < Chart::TILE_SIZE; ++column) {
            const bool isLand = row >= 6 && row < 10 && column >= 6 && column < 10;
            detail[row * Chart::TILE_SIZE + column] = isLand ? Chart::LAND : 60;
        }
    }
    chart.details.push_back(detail);
    const Cell corner = Cell::at(toVector({0.01, 0.01}));
    chart.tiles[corner.row / Chart::TILE_SIZE * Chart::TILE_COLUMNS
                + corner.column / Chart::TILE_SIZE] = -1;
    return chart;
}

TEST(Chart, ARecalledCostIsTheCostForEveryBudgetInAnyOrder)
{
    const Chart chart = chartWithIsland();
    struct Arc
    {
        Position from, to;
        double leastRoom;
    };
    // Across open water, through the shoals, and over the island, which only a least room of
    // nothing lets an arc cross.
    const Arc arcs[] = {{{5, 5}, {5, 6}, 1},
                        {{-0.1, 0.02}, {0.4, 0.02}, 1},
                        {{-0.1, 0.13}, {0.4, 0.13}, 1},
                        {{-0.1, 0.13}, {0.4, 0.13}, 0}};
    for (const Arc &arc : arcs) {
        const Vector from = toVector(arc.from);
        const Vector to = toVector(arc.to);
        const double length = milesBetween(from, to);
        const double whole = chart.cost(from, to, 0).value();
        // Each walk stops at its budget, so a budget may find less known than it needs.
        for (const double budget : {length / 2, whole - 0.01, length / 4, 1e9, whole, whole - 0.01,
                                    std::nextafter(whole, 0.0), 1e9}) {
            SCOPED_TRACE(budget);
            EXPECT_EQ(chart.recalledCost(from, to, arc.leastRoom, budget),
                      chart.cost(from, to, arc.leastRoom, budget));
        }
    }
    EXPECT_GT(chart.cost(toVector(arcs[1].from), toVector(arcs[1].to), 1),
              milesBetween(toVector(arcs[1].from), toVector(arcs[1].to)));
    EXPECT_EQ(chart.cost(toVector(arcs[2].from), toVector(arcs[2].to), 1), std::nullopt);
}

} // namespace
} // namespace brellix::test
