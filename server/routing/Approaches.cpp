#include "routing/Approaches.h"

#include "routing/Frontier.h"

#include <algorithm>
#include <map>

namespace brellix::routing {
namespace {

/// The search keeps to this many cells on each side of the end. A longer way needs a channel.
constexpr int RANGE = 120;
constexpr int SIDE = 2 * RANGE + 1;
/// About forty miles of land.
constexpr double MOST_COST = 2400;
/// How much farther than the nearest node the search looks, for a better way out.
constexpr double COST_OF_CHOICE = 30;
/// The farthest that a way out of a harbour can lead, in miles: to a corner of the cells it keeps
/// to.
constexpr double REACH = RANGE * std::numbers::sqrt2 + 2;
/// With this much room, in miles, an end needs no approach.
constexpr double OPEN_SEA = 20;

class HarbourSearch
{
public:
    HarbourSearch(const Vector &end, const Waters &waters)
        : m_end(end), m_origin(Cell::at(end)), m_waters(waters), m_frontier(SIDE * SIDE)
    {}

    Approaches run(const Vector &otherEnd)
    {
        const std::multimap<int, NodeIndex> nodes = nodesInRange();
        const std::optional<int> otherEndIndex = indexOf(Cell::at(otherEnd));
        Approaches found;
        double limit = MOST_COST;

        m_frontier.offer(*indexOf(m_origin), Frontier::START, 0);
        while (const auto index = m_frontier.takeBelow(limit)) {
            if (int(*index) == otherEndIndex)
                found.toOtherEnd = trackTo(*index, otherEnd);
            for (auto [entry, last] = nodes.equal_range(*index); entry != last; ++entry) {
                if (auto track = trackTo(*index, m_waters.graph.nodes[entry->second].place)) {
                    found.toGraph.push_back({entry->second, std::move(*track)});
                    limit = std::min(limit, m_frontier.cost(*index) + COST_OF_CHOICE);
                }
            }
            spreadFrom(*index);
        }
        return found;
    }

private:
    std::optional<int> indexOf(Cell cell) const
    {
        const int row = cell.row - m_origin.row + RANGE;
        const int column = Cell{0, cell.column - m_origin.column + RANGE}.wrappedColumn();
        if (row < 0 || row >= SIDE || column >= SIDE)
            return std::nullopt;
        return row * SIDE + column;
    }

    Cell cellOf(int index) const
    {
        return {m_origin.row + index / SIDE - RANGE, m_origin.column + index % SIDE - RANGE};
    }

    std::multimap<int, NodeIndex> nodesInRange() const
    {
        const auto &nodes = m_waters.graph.nodes;
        std::multimap<int, NodeIndex> found;
        auto node = std::ranges::lower_bound(nodes, m_origin.row - RANGE, {},
                                             [](const Node &n) { return n.cell.row; });
        for (; node != nodes.end() && node->cell.row <= m_origin.row + RANGE; ++node) {
            if (const auto index = indexOf(node->cell))
                found.emplace(*index, node - nodes.begin());
        }
        return found;
    }

    void spreadFrom(int index)
    {
        const Cell cell = cellOf(index);
        const double diagonal = std::sqrt(1 + m_cellWidth * m_cellWidth);
        for (const int north : {-1, 0, 1}) {
            for (const int east : {-1, 0, 1}) {
                const Cell next{cell.row + north, cell.column + east};
                const auto nextIndex = indexOf(next);
                if (!nextIndex || next == cell)
                    continue;
                const double miles = east == 0 ? 1 : north == 0 ? m_cellWidth : diagonal;
                const double cost = miles * Chart::costOfMile(m_waters.graph.chart.room(next));
                m_frontier.offer(*nextIndex, index, m_frontier.cost(index) + cost);
            }
        }
    }

    /// Nothing if the way there leads through a closed gate.
    std::optional<Track> trackTo(int index, const Vector &place) const
    {
        Track track;
        for (const auto step : m_frontier.pathTo(index))
            track.push_back({toVector(cellOf(step).centre()), m_frontier.cost(step), true});
        // The true ends stand in for the centres of their cells.
        track.front().place = m_end;
        if (track.size() > 1)
            track.pop_back();
        const double leastCost = track.back().cost + milesBetween(track.back().place, place);
        track.push_back({place, std::max(m_frontier.cost(index), leastCost), true});

        const auto isBarred = [this](const TrackPoint &from, const TrackPoint &to) {
            return m_waters.isBarred(from.place, to.place);
        };
        if (std::ranges::adjacent_find(track, isBarred) != track.end())
            return std::nullopt;
        return track;
    }

    Vector m_end;
    Cell m_origin;
    double m_cellWidth = m_origin.width();
    const Waters &m_waters;
    Frontier m_frontier;
};

} // namespace

std::optional<Track> sightline(const Vector &end, const Vector &place, const Waters &waters,
                               double budget)
{
    const auto cost = waters.graph.chart.cost(end, place, LEAST_ROOM, budget);
    if (!cost || waters.isBarred(end, place))
        return std::nullopt;
    return Track{{end, 0}, {place, *cost}};
}

bool isInOpenSea(const Vector &end, const Chart &chart)
{
    return chart.room(end) >= OPEN_SEA;
}

bool isWithinReach(const Vector &end, const Vector &otherEnd)
{
    const Cell origin = Cell::at(end);
    const Cell other = Cell::at(otherEnd);
    const int columns = Cell{0, other.column - origin.column + RANGE}.wrappedColumn();
    return std::abs(other.row - origin.row) <= RANGE && columns < SIDE;
}

GateSet gatesWithinReach(const Vector &end, std::span<const Gate> gates)
{
    return gatesWhere(gates, [&](const Gate &gate) {
        if (gate.isArea() && gate.holds(end))
            return true;
        for (std::size_t i = 1; i < gate.line.size(); ++i) {
            if (milesOffArc(end, gate.line[i - 1], gate.line[i]) <= REACH)
                return true;
        }
        return false;
    });
}

Approaches findApproaches(const Vector &end, const Vector &otherEnd, const Waters &waters)
{
    if (isInOpenSea(end, waters.graph.chart))
        return {.toOtherEnd = sightline(end, otherEnd, waters), .isInOpenSea = true};
    return HarbourSearch(end, waters).run(otherEnd);
}

} // namespace brellix::routing
