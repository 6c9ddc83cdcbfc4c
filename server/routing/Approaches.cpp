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

Approaches approachesInOpenSea(const Vector &end, const Vector &otherEnd, const Waters &waters)
{
    const auto trackTo = [&](const Vector &place) -> std::optional<Track> {
        const auto cost = waters.graph.chart.cost(end, place, LEAST_ROOM);
        if (!cost || waters.isBarred(end, place))
            return std::nullopt;
        return Track{{end, 0}, {place, *cost}};
    };
    Approaches found{.toOtherEnd = trackTo(otherEnd)};
    for (NodeIndex node = 0; node < waters.graph.nodes.size(); ++node) {
        if (auto track = trackTo(waters.graph.nodes[node].place))
            found.toGraph.push_back({node, std::move(*track)});
    }
    return found;
}

} // namespace

Approaches findApproaches(const Vector &end, const Vector &otherEnd, const Waters &waters)
{
    if (waters.graph.chart.room(end) >= OPEN_SEA)
        return approachesInOpenSea(end, otherEnd, waters);
    return HarbourSearch(end, waters).run(otherEnd);
}

} // namespace brellix::routing
