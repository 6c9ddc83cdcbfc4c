#include "routing/Approaches.h"

#include "routing/Frontier.h"
#include "routing/Spares.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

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
    /// For each cell that a way has been offered to, a cell still looked for that the cell before
    /// it could reach, and most often it too.
    std::unique_ptr<Step::Index[]> towards =
        std::make_unique_for_overwrite<Step::Index[]>(SIDE * SIDE);
    /// For each cell that a way has been offered to, the neighbour that it came from, by its
    /// place in `NEIGHBOURS`.
    std::unique_ptr<std::uint8_t[]> cameFrom =
        std::make_unique_for_overwrite<std::uint8_t[]>(SIDE * SIDE);
    /// For each cell that a way to a node passes, its step, and 0 for every other cell but the
    /// end's own, whose step that is.
    std::vector<Step::Index> stepAt = std::vector<Step::Index>(SIDE * SIDE);
    /// Set by a search for the cells of its nodes and of the other end, and cleared by it again.
    std::vector<std::uint8_t> holdsNode = std::vector<std::uint8_t>(SIDE * SIDE);
    std::vector<std::uint8_t> isWanted = std::vector<std::uint8_t>(SIDE * SIDE);
};

/// A fresh grid takes longer to fill than most searches take.
Spares<Grid, 4> spareGrids;

class HarbourSearch
{
public:
    /// Whether the search may leave out the cells from which no way within its limit reaches a
    /// cell that it looks for.
    enum class Cells { All, WithinReach };

    HarbourSearch(const Vector &end, const Waters &waters, Cells cells)
        : m_end(end),
          m_origin(Cell::at(end)),
          m_waters(waters),
          m_cells(cells),
          m_grid(spareGrids.take([](const Grid &) { return true; },
                                 [] { return std::make_unique<Grid>(); }))
    {}

    ~HarbourSearch()
    {
        for (const NodeInCell &here : m_nodes)
            m_holdsNode[here.index] = m_isWanted[here.index] = false;
        if (m_otherEndIndex)
            m_isWanted[*m_otherEndIndex] = false;
        m_grid->frontier.reset(m_grid->reached);
        for (const Frontier::Index index : m_grid->reached)
            m_grid->stepAt[index] = 0;
        m_grid->reached.clear();
        spareGrids.give(std::move(m_grid));
    }

    /// Nothing where leaving cells out may have changed the ways: the queue hands out cells of
    /// the same cost in an order of its own, which depends on all that it holds, and so, where two
    /// cells that the ways pass or two of the cells looked for cost the same, only a search of
    /// every cell is sure to find the same ways in the same order.
    std::optional<Approaches> run(const Vector &otherEnd)
    {
        m_otherEndIndex = indexOf(Cell::at(otherEnd));
        findNodesInRange();
        double limit = MOST_COST;

        m_frontier.offer(ORIGIN, Frontier::START, 0);
        m_grid->reached.push_back(ORIGIN);
        m_grid->towards[ORIGIN] = ORIGIN;
        m_found.end = m_end;
        m_found.steps.push_back({m_frontier.cost(ORIGIN), ORIGIN, 0});
        m_isBarred.push_back(false);
        double lastLookedForCost = -1;
        bool mayHaveReordered = false;
        while (const auto index = m_frontier.takeBelow(limit)) {
            if (m_holdsNode[*index] || int(*index) == m_otherEndIndex) {
                mayHaveReordered |= m_hasLeftOut && m_frontier.cost(*index) == lastLookedForCost;
                lastLookedForCost = m_frontier.cost(*index);
            }
            if (int(*index) == m_otherEndIndex) {
                if (const auto way = wayTo(*index, otherEnd))
                    m_found.toOtherEnd = trackAlong(m_found, way->last, otherEnd, way->cost);
            }
            for (const NodeInCell &here : nodesIn(*index)) {
                if (auto way = wayTo(*index, m_waters.graph.nodes[here.node].place, here.node)) {
                    m_found.toGraph.push_back(*way);
                    if (m_frontier.cost(*index) + COST_OF_CHOICE < limit) {
                        limit = m_frontier.cost(*index) + COST_OF_CHOICE;
                        forgetWantedBeyond(limit);
                    }
                }
            }
            if (m_isWanted[*index])
                forget(*index);
            if (m_wanted.empty())
                break;
            // Until a node sets the limit, every node in range is wanted, and a cell is not worth
            // testing against them all.
            if (limit == MOST_COST || m_cells == Cells::All || canLeadToWanted(*index, limit))
                spreadFrom(*index);
            else
                m_hasLeftOut = true;
        }
        if (mayHaveReordered
            || std::ranges::any_of(m_tied, [&](int index) { return isOnWay(index); }))
            return std::nullopt;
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
    static constexpr std::size_t EAST = 4;
    static constexpr std::size_t NORTH = 6;
    static constexpr std::size_t NORTH_EAST = 7;
    /// More than the rounding of any sum of steps that a search within its square can come to.
    static constexpr double ROUNDING = 1e-6;

    /// A cell of the square, by its number and by its row and column there.
    struct InSquare
    {
        int index;
        int row;
        int column;

        static InSquare at(int index) { return {index, index / SIDE, index % SIDE}; }
    };

    struct NodeInCell
    {
        int index;
        NodeIndex node;

        auto operator<=>(const NodeInCell &) const = default;
    };

    std::optional<int> indexOf(Cell cell) const
    {
        const auto row = unsigned(cell.row - m_origin.row + RANGE);
        // As a wrapped column, but without the sign: most nodes of the rows that the square spans
        // lie elsewhere round the world, and are ruled out here.
        const unsigned column =
            unsigned(cell.column - m_origin.column + RANGE + Cell::COLUMNS) % Cell::COLUMNS;
        if (row >= SIDE || column >= SIDE)
            return std::nullopt;
        return int(row * SIDE + column);
    }

    /// And the cells that the search looks for: those of the nodes and of the other end.
    void findNodesInRange()
    {
        const SeaGraph &graph = m_waters.graph;
        const std::span fromSouth(graph.nodesFromSouth.data(), graph.nodesFromSouth.size());
        const auto rowOf = [&](NodeIndex node) { return graph.nodes[node].cell.row; };
        for (auto node = std::ranges::lower_bound(fromSouth, m_origin.row - RANGE, {}, rowOf);
             node != fromSouth.end() && rowOf(*node) <= m_origin.row + RANGE; ++node) {
            if (const auto index = indexOf(graph.nodes[*node].cell)) {
                m_nodes.push_back({*index, *node});
                m_holdsNode[*index] = true;
            }
        }
        std::ranges::sort(m_nodes);

        for (const NodeInCell &here : m_nodes) {
            if (m_wanted.empty() || m_wanted.back().index != here.index)
                m_wanted.push_back(InSquare::at(here.index));
        }
        if (m_otherEndIndex && !m_holdsNode[*m_otherEndIndex]) {
            m_wanted.insert(
                std::ranges::upper_bound(m_wanted, *m_otherEndIndex, {}, &InSquare::index),
                InSquare::at(*m_otherEndIndex));
        }
        for (const InSquare &wanted : m_wanted)
            m_isWanted[wanted.index] = true;
    }

    /// The least that a way between two cells can cost: every mile costs at least one, and a
    /// step across both a row and a column saves on one along each.
    double leastCostBetween(const InSquare &from, const InSquare &to) const
    {
        const int rows = std::abs(from.row - to.row);
        const int columns = std::abs(from.column - to.column);
        return rows * m_milesTo[NORTH] + columns * m_milesTo[EAST]
               + std::min(rows, columns)
                     * (m_milesTo[NORTH_EAST] - m_milesTo[NORTH] - m_milesTo[EAST]);
    }

    void forget(int wanted)
    {
        std::erase_if(m_wanted, [&](const InSquare &cell) { return cell.index == wanted; });
        m_isWanted[wanted] = false;
    }

    /// A cell that no way within the limit can reach is not looked for.
    void forgetWantedBeyond(double limit)
    {
        std::erase_if(m_wanted, [&](const InSquare &wanted) {
            const bool isBeyond =
                leastCostBetween(InSquare::at(ORIGIN), wanted) - ROUNDING >= limit;
            m_isWanted[wanted.index] = !isBeyond;
            return isBeyond;
        });
    }

    /// Whether a way on from this cell could reach a cell still looked for within the limit. If
    /// not, the cells beyond it matter to no way that the search keeps.
    bool canLeadToWanted(int index, double limit)
    {
        const double rest = limit - m_frontier.cost(index) + ROUNDING;
        const InSquare here = InSquare::at(index);
        const auto reaches = [&](const InSquare &wanted) {
            return leastCostBetween(here, wanted) < rest;
        };
        // Most often the cell that the way here could reach.
        const int likely = m_grid->towards[index];
        if (m_isWanted[likely] && reaches(InSquare::at(likely))) {
            m_towards = likely;
            return true;
        }
        // Each row on the way costs at least one, so only the rows within the rest need a look.
        auto wanted = std::ranges::lower_bound(
            m_wanted, here.row - rest, {}, [](const InSquare &cell) { return double(cell.row); });
        for (; wanted != m_wanted.end() && wanted->row - here.row < rest; ++wanted) {
            if (reaches(*wanted)) {
                m_towards = wanted->index;
                return true;
            }
        }
        return false;
    }

    /// Whether the cell is one that a way found passes, or one that a way may end in.
    bool isOnWay(int index) const
    {
        return m_grid->stepAt[index] != 0 || m_holdsNode[index] || index == m_otherEndIndex;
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
            if (m_frontier.improves(next, nextCost)) {
                m_frontier.offer(next, index, nextCost);
                m_grid->towards[next] = Step::Index(m_towards);
                m_grid->cameFrom[next] = std::uint8_t(i);
            } else if (m_hasLeftOut && nextCost == m_frontier.cost(next)
                       && m_milesTo[m_grid->cameFrom[next]] == m_milesTo[i]) {
                // As cheap by as long a step as the way it came by, and so from a cell that may
                // cost the same as the one it came from.
                m_tied.push_back(next);
            }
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
        const Step::Index last = waypointAt(path);
        const Vector from = placeOf(last, m_found, m_origin);
        if (m_isBarred[last] || isBarred(from, place))
            return std::nullopt;
        const double leastCost = m_frontier.cost(path.back()) + milesBetween(from, place);
        return Approach{
            .node = node, .last = last, .cost = std::max(m_frontier.cost(index), leastCost)};
    }

    /// Most harbours have no closed gate near.
    bool isBarred(const Vector &from, const Vector &to) const
    {
        return m_waters.closed != 0 && m_waters.isBarred(from, to);
    }

    /// The step of the last cell of a path from the end, noting the cells on the way that are
    /// new. The ways to the nodes share most of their cells, so each step is tested against the
    /// gates once and kept once. Where no gate is closed, no step needs its place.
    Step::Index waypointAt(std::span<const Frontier::Index> path)
    {
        auto known = path.end() - 1;
        while (*known != ORIGIN && m_grid->stepAt[*known] == 0)
            --known;
        Step::Index step = m_grid->stepAt[*known];
        Vector place = m_waters.closed != 0 ? placeOf(step, m_found, m_origin) : Vector{};
        for (auto next = known + 1; next != path.end(); ++next) {
            const Step::Index from = step;
            m_found.steps.push_back({m_frontier.cost(*next), Step::Index(*next), from});
            step = Step::Index(m_found.steps.size() - 1);
            m_grid->stepAt[*next] = step;
            bool isBarred = m_isBarred[from];
            if (m_waters.closed != 0) {
                const Vector before = std::exchange(place, placeOf(step, m_found, m_origin));
                isBarred = isBarred || m_waters.isBarred(before, place);
            }
            m_isBarred.push_back(isBarred);
        }
        return step;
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
    Cells m_cells;
    std::unique_ptr<Grid> m_grid;
    /// By cell, and within a cell in the order of the graph.
    std::vector<NodeInCell> m_nodes;
    std::vector<std::uint8_t> &m_holdsNode = m_grid->holdsNode;
    /// Those not yet taken, which shrink to the ones within reach once a node sets the limit. In
    /// the order of their numbers, and so row by row.
    std::vector<InSquare> m_wanted;
    std::vector<std::uint8_t> &m_isWanted = m_grid->isWanted;
    /// One that the cell being spread from can reach.
    int m_towards = ORIGIN;
    Frontier &m_frontier = m_grid->frontier;
    std::optional<int> m_otherEndIndex;
    /// Whether the search has left a cell out, since when its queue may hold other cells than a
    /// search of every cell would.
    bool m_hasLeftOut = false;
    /// The cells, since then, to which two neighbours offered the same cost.
    std::vector<int> m_tied;
    /// Whether the way from the end to each step leads through a closed gate.
    std::vector<bool> m_isBarred;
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
    if (auto found = HarbourSearch(end, waters, HarbourSearch::Cells::WithinReach).run(otherEnd))
        return std::move(*found);
    return *HarbourSearch(end, waters, HarbourSearch::Cells::All).run(otherEnd);
}

} // namespace brellix::routing
