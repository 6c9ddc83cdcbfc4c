#pragma once

#include "routing/ArcCosts.h"
#include "routing/MappedList.h"
#include "routing/Sphere.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace brellix::routing {

/// How far off the shore a ship keeps wherever there is room, in miles.
constexpr double SEA_ROOM = 7;
/// The least she accepts outside channels and harbour approaches.
constexpr double LEAST_ROOM = 1;

/// One minute of latitude by one of longitude. Rows count northwards from 60 S and columns
/// eastwards from 180 W; a column beyond either edge wraps round.
struct Cell
{
    static constexpr int SOUTH = -60;
    static constexpr int ROWS = 140 * 60;
    static constexpr int COLUMNS = 360 * 60;

    int row = 0;
    int column = 0;

    static Cell at(const Vector &place);
    Position centre() const;
    /// East to west, in miles. A cell is always one mile from south to north.
    double width() const { return std::cos(centre().lat * RADIANS_PER_DEGREE); }
    int wrappedColumn() const { return (column + COLUMNS) % COLUMNS; }

    bool operator==(const Cell &) const = default;
};

/// How much room a ship has at every place: the distance to the nearest land or foul ground.
/// Only tiles near a coast are held cell by cell, which makes the world fit in some 20 MB.
struct Chart
{
    static constexpr int TILE_SIZE = 16;
    static constexpr int TILE_ROWS = Cell::ROWS / TILE_SIZE;
    static constexpr int TILE_COLUMNS = Cell::COLUMNS / TILE_SIZE;

    /// A cell's code is LAND, FOUL or its room in units of MILES_PER_CODE.
    using Detail = std::array<std::uint8_t, TILE_SIZE * TILE_SIZE>;
    static constexpr std::uint8_t LAND = 0;
    /// The shoreline itself, reefs, shoals and ice: crossed only to reach a port.
    static constexpr std::uint8_t FOUL = 1;
    static constexpr double MILES_PER_CODE = 0.05;

    /// Row by row. From 0 up, the least room in the tile in miles; -1 - n stands for `details[n]`.
    std::vector<std::int32_t> tiles;
    MappedList<Detail> details;

    /// In miles and never overstated. Everything north and south of the chart counts as land.
    double room(Cell cell) const { return roomOf(readingOf({cell.row, cell.wrappedColumn()})); }
    double room(const Vector &place) const { return roomOf(readingOf(Cell::at(place))); }

    /// What a mile with that much room counts for when routes are compared: 1 in open water.
    static double costOfMile(double room);

    /// The miles of an arc, each weighted by `costOfMile`. Nothing if the arc has less than
    /// `leastRoom` anywhere or costs more than `budget`.
    std::optional<double> cost(const Vector &from, const Vector &to, double leastRoom,
                               double budget = std::numeric_limits<double>::infinity()) const;
    /// As `cost`, but an arc is walked again only for a budget that no earlier walk of it settled.
    std::optional<double> recalledCost(const Vector &from, const Vector &to, double leastRoom,
                                       double budget) const;

    /// What `recalledCost` has found.
    ArcCosts arcCosts;

private:
    /// The least room of the cell's tile in miles, from 0 up, or -1 - the cell's code. For a
    /// cell whose column lies within the chart, as that of a place always does.
    std::int32_t readingOf(Cell cell) const;
    static double roomOf(std::int32_t reading)
    {
        return reading >= 0 ? reading : (-1 - reading) * MILES_PER_CODE;
    }
    /// Along an arc of that many miles.
    ArcWalk walkAlong(const Vector &from, const Vector &to, double length, double leastRoom,
                      double budget) const;
};

inline Cell Cell::at(const Vector &place)
{
    const auto x = float(place.x);
    const auto y = float(place.y);
    const double lat = roughAtan2(float(place.z), std::sqrt(x * x + y * y)) * MILES_PER_RADIAN;
    const double lon = roughAtan2(y, x) * MILES_PER_RADIAN;
    // The longitude comes out within 180 W and 180 E, and the latter is the column of the former.
    const int column = int(lon + COLUMNS / 2);
    return {int(lat + 90 * 60) - (90 + SOUTH) * 60, column < COLUMNS ? column : 0};
}

inline std::int32_t Chart::readingOf(Cell cell) const
{
    if (cell.row < 0 || cell.row >= Cell::ROWS)
        return 0;
    const auto row = unsigned(cell.row);
    const auto column = unsigned(cell.column);
    const std::int32_t tile = tiles[row / TILE_SIZE * TILE_COLUMNS + column / TILE_SIZE];
    if (tile >= 0)
        return tile;
    const Detail &detail = details[-1 - tile];
    return -1 - detail[row % TILE_SIZE * TILE_SIZE + column % TILE_SIZE];
}

} // namespace brellix::routing
