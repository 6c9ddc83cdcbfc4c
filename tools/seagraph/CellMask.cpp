/*
 * Draws shapes into a grid with one bit for each cell, 60 cells to a degree. fill and outline both
 * take the sides from forEachSide in grid units and write through set, which wraps columns round
 * the globe and drops rows beyond the chart.
 */
#include "seagraph/CellMask.h"

#include <algorithm>

namespace brellix::routing {
namespace {

/// In cells, with the centre of a cell at whole numbers.
struct GridPoint
{
    double row;
    double column;

    explicit GridPoint(const Position &position)
        : row((position.lat - Cell::SOUTH) * 60 - 0.5), column((position.lon + 180) * 60 - 0.5)
    {}
};

// Adds no side from the last point back to the first, so a ring for fill must repeat its first
// point.
void forEachSide(const Shape &shape, auto visit)
{
    for (const Line &line : shape) {
        for (std::size_t i = 1; i < line.size(); ++i)
            visit(GridPoint(line[i - 1]), GridPoint(line[i]));
    }
}

} // namespace

void CellMask::set(Cell cell)
{
    if (cell.row >= 0 && cell.row < Cell::ROWS)
        m_rows[cell.row][cell.wrappedColumn()] = true;
}

void CellMask::add(const CellMask &other)
{
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        m_rows[row] |= other.m_rows[row];
}

void CellMask::fill(const Shape &shape)
{
    // Where the outlines cross each row. Sorted, these are the two ends of one run after another.
    std::vector<std::pair<int, int>> ends;
    forEachSide(shape, [&](GridPoint a, GridPoint b) {
        // The upper end is left out, so a corner on a row counts for only one of two sides that
        // pass through it. Level sides count for none, which also avoids a division by zero.
        for (int row = int(std::ceil(std::min(a.row, b.row))); row < std::max(a.row, b.row);
             ++row) {
            const double column = std::lerp(a.column, b.column, (row - a.row) / (b.row - a.row));
            // Crossings at 3.2 and 6.0 set columns 4 and 5.
            ends.emplace_back(row, std::ceil(column));
        }
    });
    std::ranges::sort(ends);
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        for (int column = ends[i].second; column < ends[i + 1].second; ++column)
            set({ends[i].first, column});
    }
}

void CellMask::outline(const Shape &shape)
{
    forEachSide(shape, [&](GridPoint a, GridPoint b) {
        // Steps are less than half a cell long. The added one serves sides without length.
        const int steps = 1 + int(2 * std::hypot(b.row - a.row, b.column - a.column));
        for (int step = 0; step < steps; ++step) {
            const double share = double(step) / steps;
            set({int(std::lround(std::lerp(a.row, b.row, share))),
                 int(std::lround(std::lerp(a.column, b.column, share)))});
        }
    });
}

} // namespace brellix::routing
