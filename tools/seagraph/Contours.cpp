/*
 * Traces the edge of the water that has enough room as closed loops of cell centres, and thins out
 * such loops. traceContours scans each row for water with land to its west and lets followShore
 * walk the loop from there. The walk marks the cells it passes northwards in a shared mask, so
 * that the scan does not start the same loop again.
 */
#include "seagraph/Contours.h"

#include "seagraph/CellMask.h"

namespace brellix::routing {
namespace {

/// Anticlockwise from north.
constexpr std::array<Cell, 4> DIRECTIONS{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
constexpr int NORTH = 0;

Cell neighbour(Cell cell, int direction)
{
    const Cell step = DIRECTIONS[direction % 4];
    return {cell.row + step.row, Cell{0, cell.column + step.column}.wrappedColumn()};
}

/// Walks through the water with the left hand on the shore, which at the start lies to the west.
Contour followShore(Cell start, auto isWater, CellMask &leftNorthwards)
{
    Contour contour{toVector(start.centre())};
    Cell cell = start;
    int direction = NORTH;
    do {
        if (direction == NORTH)
            leftNorthwards.set(cell);
        const Cell ahead = neighbour(cell, direction);
        if (!isWater(ahead)) {
            // Turns right; the blocked cell is now on the left. `continue` still tests the loop's
            // condition, so a lone cell of water ends after four turns with a single point.
            direction = (direction + 3) % 4;
            continue;
        }
        cell = ahead;
        // Water on the left means that the shore bends away. The walk rounds the corner in one
        // diagonal step, which keeps land on its left and leaves `ahead` out of the contour.
        if (const Cell left = neighbour(ahead, direction + 1); isWater(left)) {
            cell = left;
            direction = (direction + 1) % 4;
        }
        contour.push_back(toVector(cell.centre()));
    } while (cell != start || direction != NORTH);
    return contour;
}

/// Appends what is kept of the points after the first.
void simplify(std::span<const Vector> points, double tolerance, Contour &kept)
{
    // Zero means that no point is beyond the tolerance, as the first point is never a candidate.
    std::size_t farthest = 0;
    double most = tolerance;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double miles = milesOffArc(points[i], points.front(), points.back());
        if (miles > most) {
            most = miles;
            farthest = i;
        }
    }
    if (farthest == 0) {
        kept.push_back(points.back());
        return;
    }
    // The farthest point ends one half and starts the other. It is kept once, because a call does
    // not append its first point.
    simplify(points.first(farthest + 1), tolerance, kept);
    simplify(points.subspan(farthest), tolerance, kept);
}

} // namespace

std::vector<Contour> traceContours(const Chart &chart, double room)
{
    const auto isWater = [&](Cell cell) { return chart.room(cell) >= room; };
    std::vector<Contour> contours;
    CellMask traced;
    for (int row = 0; row < Cell::ROWS; ++row) {
        bool westIsWater = isWater({row, -1});
        for (int column = 0; column < Cell::COLUMNS; ++column) {
            const Cell cell{row, column};
            const bool cellIsWater = isWater(cell);
            if (cellIsWater && !westIsWater && !traced.test(cell))
                contours.push_back(followShore(cell, isWater, traced));
            westIsWater = cellIsWater;
        }
    }
    return contours;
}

Contour simplified(const Contour &contour, double tolerance)
{
    Contour kept{contour.front()};
    simplify(contour, tolerance, kept);
    return kept;
}

} // namespace brellix::routing
