#include "seagraph/Survey.h"

#include "seagraph/CellMask.h"
#include "seagraph/Parallel.h"

#include <map>

namespace brellix::routing {
namespace {

constexpr int TILE = Chart::TILE_SIZE;
/// Room is measured cell by cell up to this many miles, and tile by tile up to that many.
constexpr int DETAILED_ROOM = 9;
constexpr int MOST_ROOM = 600;

/// For each place in a ring, how many steps it is to the nearest one that is blocked.
std::vector<float> stepsToBlocked(int size, auto isBlocked)
{
    std::vector<float> steps(size);
    for (int i = 0; i < size; ++i)
        steps[i] = isBlocked(i) ? 0 : float(size);
    // Twice round in each direction, to carry the count over the seam.
    float run = float(size);
    for (int lap = 0; lap < 2; ++lap) {
        for (float &step : steps)
            step = run = std::min(step, run + 1);
    }
    for (int lap = 0; lap < 2; ++lap) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            *step = run = std::min(*step, run + 1);
    }
    return steps;
}

class Survey
{
public:
    explicit Survey(const Geography &geography)
    {
        m_land.fill(geography.land);
        CellMask &shores = kindKeptOff(SEA_ROOM);
        shores = m_land;
        shores.outline(geography.land);
        for (int column = 0; column < Cell::COLUMNS; ++column) {
            shores.set({0, column});
            shores.set({Cell::ROWS - 1, column});
        }
        for (const FoulGround &ground : geography.foulGround)
            kindKeptOff(ground.clearance).fill(ground.outline);
        for (const Obstacles &kind : m_kinds)
            m_obstacles.add(kind.cells);
    }

    /// The tiles of one row, numbering their details from 0. Open water has DETAILED_ROOM.
    Chart band(int tileRow) const
    {
        const int firstRow = std::max(tileRow * TILE - DETAILED_ROOM, 0);
        const int endRow = std::min((tileRow + 1) * TILE + DETAILED_ROOM, Cell::ROWS);
        Rows rows{firstRow, std::vector<std::vector<std::vector<float>>>(m_kinds.size())};
        for (std::size_t kind = 0; kind < m_kinds.size(); ++kind) {
            for (int row = firstRow; row < endRow; ++row) {
                rows.steps[kind].push_back(stepsToBlocked(Cell::COLUMNS, [&](int column) {
                    return m_kinds[kind].cells.test({row, column});
                }));
            }
        }
        Chart chart;
        for (int column = 0; column < Cell::COLUMNS; column += TILE) {
            const auto detail = detailAt({tileRow * TILE, column}, rows);
            const auto [least, most] = std::ranges::minmax(detail);
            if (most == Chart::LAND || least == OPEN_WATER) {
                chart.tiles.push_back(most == Chart::LAND ? 0 : DETAILED_ROOM);
            } else {
                chart.tiles.push_back(-1 - int(chart.details.size()));
                chart.details.push_back(detail);
            }
        }
        return chart;
    }

private:
    static constexpr auto OPEN_WATER = std::uint8_t(DETAILED_ROOM / Chart::MILES_PER_CODE + 0.5);

    /// Obstacles that a ship keeps equally far off. Room is measured from the nearest of them and
    /// counts for more the less she needs, so that she keeps her sea room off every kind.
    struct Obstacles
    {
        float allowance;
        CellMask cells;
    };

    CellMask &kindKeptOff(double clearance)
    {
        const auto allowance = float(SEA_ROOM - clearance);
        const auto kind = std::ranges::find(m_kinds, allowance, &Obstacles::allowance);
        return kind != m_kinds.end() ? kind->cells : m_kinds.emplace_back(allowance).cells;
    }

    /// For each kind and each cell of some rows, the cells east or west to the nearest obstacle.
    struct Rows
    {
        int first;
        std::vector<std::vector<std::vector<float>>> steps;
    };

    Chart::Detail detailAt(Cell corner, const Rows &rows) const
    {
        const auto width = float(Cell{corner.row + TILE / 2}.width());
        Chart::Detail detail;
        bool isOpen = true;
        for (std::size_t kind = 0; kind < m_kinds.size(); ++kind) {
            isOpen &= std::ranges::all_of(rows.steps[kind], [&](const auto &steps) {
                return (steps[corner.column + TILE / 2] - TILE / 2) * width
                           + m_kinds[kind].allowance
                       >= DETAILED_ROOM;
            });
        }
        if (isOpen) {
            detail.fill(OPEN_WATER);
            return detail;
        }
        for (int i = 0; i < TILE * TILE; ++i)
            detail[i] = codeOf({corner.row + i / TILE, corner.column + i % TILE}, width, rows);
        return detail;
    }

    std::uint8_t codeOf(Cell cell, float width, const Rows &rows) const
    {
        if (m_obstacles.test(cell))
            return m_land.test(cell) ? Chart::LAND : Chart::FOUL;
        float room = DETAILED_ROOM;
        for (std::size_t kind = 0; kind < m_kinds.size(); ++kind) {
            float square = DETAILED_ROOM * DETAILED_ROOM;
            auto north = float(rows.first - cell.row);
            for (const auto &steps : rows.steps[kind]) {
                const float east = steps[cell.column] * width;
                square = std::min(square, north * north + east * east);
                ++north;
            }
            room = std::min(room, std::sqrt(square) + m_kinds[kind].allowance);
        }
        return std::uint8_t(room / Chart::MILES_PER_CODE + 0.5);
    }

    CellMask m_land;
    /// The shores, and foul ground kept as far off, come first.
    std::vector<Obstacles> m_kinds;
    CellMask m_obstacles;
};

/// Gives each tile of open water its distance from the nearest tile that is not.
void measureOpenWater(Chart &chart)
{
    std::vector<std::vector<float>> steps;
    std::vector<double> widths;
    for (int row = 0; row < Chart::TILE_ROWS; ++row) {
        steps.push_back(stepsToBlocked(Chart::TILE_COLUMNS, [&](int column) {
            return chart.tiles[row * Chart::TILE_COLUMNS + column] <= 0;
        }));
        widths.push_back(Cell{row * TILE + TILE / 2}.width());
    }
    inParallel(chart.tiles.size(), [&](int index) {
        if (chart.tiles[index] <= 0)
            return;
        const int row = index / Chart::TILE_COLUMNS;
        const int last = std::min(row + MOST_ROOM / TILE, Chart::TILE_ROWS - 1);
        double square = MOST_ROOM * MOST_ROOM;
        for (int other = std::max(row - MOST_ROOM / TILE, 0); other <= last; ++other) {
            const double north = std::max(std::abs(other - row) - 1, 0) * TILE;
            const double east = std::max(steps[other][index % Chart::TILE_COLUMNS] - 1, 0.F) * TILE
                                * std::min(widths[row], widths[other]);
            square = std::min(square, north * north + east * east);
        }
        chart.tiles[index] = std::max(int(std::sqrt(square)), DETAILED_ROOM);
    });
}

} // namespace

Chart surveyChart(const Geography &geography)
{
    const Survey survey(geography);
    std::vector<Chart> bands(Chart::TILE_ROWS);
    inParallel(bands.size(), [&](int row) { bands[row] = survey.band(row); });

    Chart chart;
    // Tiles that look alike, such as those of an ice field, share their detail.
    std::map<Chart::Detail, int> known;
    const auto share = [&](const Chart::Detail &detail) {
        const auto [entry, isNew] = known.try_emplace(detail, -1 - int(known.size()));
        if (isNew)
            chart.details.push_back(detail);
        return entry->second;
    };
    for (const Chart &band : bands) {
        for (const int tile : band.tiles)
            chart.tiles.push_back(tile < 0 ? share(band.details[-1 - tile]) : tile);
    }
    measureOpenWater(chart);
    return chart;
}

} // namespace brellix::routing
