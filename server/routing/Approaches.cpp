#include "routing/Approaches.h"

#include "routing/Frontier.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>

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
static_assert(SIDE * SIDE <= std::numeric_limits<Step::Index>::max() + 1,
              "a step must be able to stand for any cell of the square");

/// The cells are numbered row by row within the square that a search keeps to.
Cell cellOf(int index, Cell origin)
{
    return {origin.row + index / SIDE - RANGE, origin.column + index % SIDE - RANGE};
}

/// A way's place in a cell that it passes, as the search saw it.
Vector placeOf(Step::Index step, const Approaches &found, Cell origin)
{
    return step == 0 ? found.end : toVector(cellOf(found.steps[step].cell, origin).centre());
}

/// From the end to `place`, both included.
Track trackAlong(const Approaches &found, Step::Index last, const Vector &place, double cost)
{
    const Cell origin = Cell::at(found.end);
    Track track;
    for (Step::Index step = last;; step = found.steps[step].previous) {
        track.push_back({placeOf(step, found, origin), found.steps[step].cost, true});
        if (step == 0)
            break;
    }
    std::ranges::reverse(track);
    track.push_back({place, cost, true});
    return track;
}

/// What a search notes for each cell of its square.
struct Grid
{
    Frontier frontier{SIDE * SIDE};
    /// Valid for the cells that the search has reached.
    std::unique_ptr<double[]> costOfMile = std::make_unique_for_overwrite<double[]>(SIDE * SIDE);
    std::vector<Frontier::Index> reached;
};

/// The grids that searches have finished with, ready for the next ones: a fresh grid takes longer
/// to fill than most searches take. Only a few are kept, so that the grids of many searches at
/// once do not stay resident after them.
class SpareGrids
{
public:
    // So that handing a grid back never allocates.
    SpareGrids() { m_grids.reserve(MOST_KEPT); }

    std::unique_ptr<Grid> take()
    {
        const std::scoped_lock lock(m_mutex);
        if (m_grids.empty())
            return std::make_unique<Grid>();
        auto grid = std::move(m_grids.back());
        m_grids.pop_back();
        return grid;
    }

    void give(std::unique_ptr<Grid> grid)
    {
        grid->frontier.reset(grid->reached);
        grid->reached.clear();
        const std::scoped_lock lock(m_mutex);
        if (m_grids.size() < MOST_KEPT)
            m_grids.push_back(std::move(grid));
    }

private:
    static constexpr std::size_t MOST_KEPT = 4;

    std::mutex m_mutex;
    std::vector<std::unique_ptr<Grid>> m_grids;
};

SpareGrids spareGrids;

class HarbourSearch
{
public:
    HarbourSearch(const Vector &end, const Waters &waters)
        : m_end(end), m_origin(Cell::at(end)), m_waters(waters), m_grid(spareGrids.take())
    {}

    ~HarbourSearch() { spareGrids.give(std::move(m_grid)); }

    Approaches run(const Vector &otherEnd)
    {
        findNodesInRange();
        const std::optional<int> otherEndIndex = indexOf(Cell::at(otherEnd));
        double limit = MOST_COST;

        m_frontier.offer(ORIGIN, Frontier::START, 0);
        m_grid->reached.push_back(ORIGIN);
        m_waypoints.emplace(ORIGIN, Waypoint{m_end, false, 0});
        m_found.end = m_end;
        m_found.steps.push_back({m_frontier.cost(ORIGIN), ORIGIN, 0});
        while (const auto index = m_frontier.takeBelow(limit)) {
            if (int(*index) == otherEndIndex) {
                if (const auto way = wayTo(*index, otherEnd))
                    m_found.toOtherEnd = trackAlong(m_found, way->last, otherEnd, way->cost);
            }
            for (const NodeInCell &here : nodesIn(*index)) {
                if (auto way = wayTo(*index, m_waters.graph.nodes[here.node].place, here.node)) {
                    m_found.toGraph.push_back(*way);
                    limit = std::min(limit, m_frontier.cost(*index) + COST_OF_CHOICE);
                }
            }
            spreadFrom(*index);
        }
        // The cache keeps them for long.
        m_found.toGraph.shrink_to_fit();
        m_found.steps.shrink_to_fit();
        return std::move(m_found);
    }

private:
    static constexpr int ORIGIN = RANGE * SIDE + RANGE;

    struct Neighbour
    {
        int north;
        int east;
    };
    static constexpr std::array<Neighbour, 8> NEIGHBOURS{
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

    struct NodeInCell
    {
        int index;
        NodeIndex node;

        auto operator<=>(const NodeInCell &) const = default;
    };

    /// A cell that a way to a node passes.
    struct Waypoint
    {
        Vector place;
        /// Whether the way from the end to here leads through a closed gate.
        bool isBarred;
        Step::Index step;
    };

    std::optional<int> indexOf(Cell cell) const
    {
        const int row = cell.row - m_origin.row + RANGE;
        const int column = Cell{0, cell.column - m_origin.column + RANGE}.wrappedColumn();
        if (row < 0 || row >= SIDE || column >= SIDE)
            return std::nullopt;
        return row * SIDE + column;
    }

    void findNodesInRange()
    {
        const auto &nodes = m_waters.graph.nodes;
        auto node = std::ranges::lower_bound(nodes, m_origin.row - RANGE, {},
                                             [](const Node &n) { return n.cell.row; });
        for (; node != nodes.end() && node->cell.row <= m_origin.row + RANGE; ++node) {
            if (const auto index = indexOf(node->cell)) {
                m_nodes.push_back({*index, NodeIndex(node - nodes.begin())});
                m_holdsNode[*index] = true;
            }
        }
        std::ranges::sort(m_nodes);
    }

    /// In the order of the graph.
    std::span<const NodeInCell> nodesIn(int index) const
    {
        if (!m_holdsNode[index])
            return {};
        return std::ranges::equal_range(m_nodes, index, {}, &NodeInCell::index);
    }

    /// The neighbours are found by their numbers, which never wrap round the world.
    void spreadFrom(int index)
    {
        const int row = index / SIDE;
        const int column = index % SIDE;
        const bool isOnEdge = row == 0 || row == SIDE - 1 || column == 0 || column == SIDE - 1;
        const double cost = m_frontier.cost(index);
        for (std::size_t i = 0; i < NEIGHBOURS.size(); ++i) {
            const auto [north, east] = NEIGHBOURS[i];
            if (isOnEdge && (unsigned(row + north) >= SIDE || unsigned(column + east) >= SIDE))
                continue;
            const int next = index + north * SIDE + east;
            // A step costs something, so there is no cheaper way to a neighbour that costs no
            // more than this cell: to one taken already, for instance.
            if (m_frontier.cost(next) <= cost)
                continue;
            const double nextCost = cost + m_milesTo[i] * costOfMileIn(next);
            if (m_frontier.improves(next, nextCost))
                m_frontier.offer(next, index, nextCost);
        }
    }

    /// Read from the chart once, when the search first reaches the cell.
    double costOfMileIn(int index)
    {
        if (m_frontier.cost(index) == Frontier::UNREACHED) {
            m_grid->costOfMile[index] =
                Chart::costOfMile(m_waters.graph.chart.room(cellOf(index, m_origin)));
            m_grid->reached.push_back(index);
        }
        return m_grid->costOfMile[index];
    }

    /// Nothing if the way there leads through a closed gate. The place stands in for the centre
    /// of the cell that it lies in.
    std::optional<Approach> wayTo(int index, const Vector &place, NodeIndex node = 0)
    {
        std::vector<Frontier::Index> path = m_frontier.pathTo(index);
        if (path.size() > 1)
            path.pop_back();
        const Waypoint &last = waypointAt(path);
        if (last.isBarred || isBarred(last.place, place))
            return std::nullopt;
        const double leastCost = m_frontier.cost(path.back()) + milesBetween(last.place, place);
        return Approach{node, last.step, std::max(m_frontier.cost(index), leastCost)};
    }

    /// Most harbours have no closed gate near.
    bool isBarred(const Vector &from, const Vector &to) const
    {
        return m_waters.closed != 0 && m_waters.isBarred(from, to);
    }

    /// The last cell of a path from the end, noting the cells on the way that are new. The ways
    /// to the nodes share most of their cells, so each step is tested against the gates once and
    /// kept once.
    const Waypoint &waypointAt(std::span<const Frontier::Index> path)
    {
        auto known = path.end() - 1;
        while (!m_waypoints.contains(*known))
            --known;
        for (auto next = known + 1; next != path.end(); known = next++) {
            const Waypoint &from = m_waypoints.at(*known);
            const auto step = Step::Index(m_found.steps.size());
            m_found.steps.push_back({m_frontier.cost(*next), Step::Index(*next), from.step});
            const Vector place = placeOf(step, m_found, m_origin);
            m_waypoints.emplace(
                *next, Waypoint{place, from.isBarred || isBarred(from.place, place), step});
        }
        return m_waypoints.at(path.back());
    }

    Vector m_end;
    Cell m_origin;
    /// To each of the neighbours of a cell, counting every cell as wide as the end's.
    std::array<double, NEIGHBOURS.size()> m_milesTo = [width = m_origin.width()] {
        std::array<double, NEIGHBOURS.size()> miles;
        for (std::size_t i = 0; i < NEIGHBOURS.size(); ++i) {
            const auto [north, east] = NEIGHBOURS[i];
            miles[i] = east == 0 ? 1 : north == 0 ? width : std::sqrt(1 + width * width);
        }
        return miles;
    }();
    const Waters &m_waters;
    std::unique_ptr<Grid> m_grid;
    /// By cell, and within a cell in the order of the graph.
    std::vector<NodeInCell> m_nodes;
    std::vector<bool> m_holdsNode = std::vector<bool>(SIDE * SIDE);
    Frontier &m_frontier = m_grid->frontier;
    /// The true end stands in for the centre of its cell.
    std::unordered_map<int, Waypoint> m_waypoints;
    Approaches m_found;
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

Track Approaches::trackOf(const Approach &approach, const SeaGraph &graph) const
{
    return trackAlong(*this, approach.last, graph.nodes[approach.node].place, approach.cost);
}

Approaches findApproaches(const Vector &end, const Vector &otherEnd, const Waters &waters)
{
    if (isInOpenSea(end, waters.graph.chart))
        return {.toOtherEnd = sightline(end, otherEnd, waters), .isInOpenSea = true};
    return HarbourSearch(end, waters).run(otherEnd);
}

} // namespace brellix::routing
