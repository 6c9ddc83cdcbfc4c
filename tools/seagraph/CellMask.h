#pragma once

#include "routing/Chart.h"
#include "seagraph/Geography.h"

#include <bitset>

namespace brellix::routing {

/// One bit for each cell of the chart.
class CellMask
{
public:
    bool test(Cell cell) const { return m_rows[cell.row][cell.wrappedColumn()]; }
    /// A cell north or south of the chart is ignored.
    void set(Cell cell);

    /// Sets the cells that are set in the other.
    void add(const CellMask &other);
    /// Sets the cells whose centres lie in the shape.
    void fill(const Shape &shape);
    /// Sets the cells that the shape's outlines run through, so that no islet or spit is lost.
    void outline(const Shape &shape);

private:
    using Row = std::bitset<Cell::COLUMNS>;
    std::vector<Row> m_rows = std::vector<Row>(Cell::ROWS);
};

} // namespace brellix::routing
