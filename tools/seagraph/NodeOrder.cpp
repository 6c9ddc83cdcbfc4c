#include "seagraph/NodeOrder.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace brellix::routing {
namespace {

/// How far along a curve that fills a square of cells, turning back on itself at each scale, a
/// cell lies. Cells near each other on the chart are mostly near each other along it.
std::uint64_t placeOnCurve(Cell cell)
{
    constexpr std::uint32_t SIDE = 1U << 15;
    static_assert(SIDE >= Cell::COLUMNS && SIDE >= Cell::ROWS);
    std::uint32_t x = std::uint32_t(cell.wrappedColumn());
    std::uint32_t y = std::uint32_t(std::clamp(cell.row, 0, Cell::ROWS - 1));
    std::uint64_t along = 0;
    for (std::uint32_t half = SIDE / 2; half > 0; half /= 2) {
        const bool right = (x & half) != 0;
        const bool up = (y & half) != 0;
        along += std::uint64_t(half) * half * ((3U * right) ^ up);
        // Turns the quarter that the rest of the curve lies in the way the curve enters it.
        if (!up) {
            if (right) {
                x = SIDE - 1 - x;
                y = SIDE - 1 - y;
            }
            std::swap(x, y);
        }
    }
    return along;
}

template <typename T>
MappedList<T> inOrder(const MappedList<T> &list, const std::vector<NodeIndex> &order)
{
    MappedList<T> ordered;
    for (const NodeIndex old : order)
        ordered.push_back(list[old]);
    return ordered;
}

} // namespace

void numberByPlace(SeaGraph &graph)
{
    // Nodes of one cell keep the order that they had, in which the harbour search takes them.
    std::vector<NodeIndex> order(graph.nodes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {},
                             [&](NodeIndex node) { return placeOnCurve(graph.nodes[node].cell); });
    std::vector<NodeIndex> numberOf(order.size());
    for (NodeIndex node = 0; node < order.size(); ++node)
        numberOf[order[node]] = node;

    std::vector<Node> nodes;
    MappedList<Edge> edges;
    MappedList<std::uint32_t> edgeStarts;
    for (const NodeIndex old : order) {
        nodes.push_back(graph.nodes[old]);
        edgeStarts.push_back(std::uint32_t(edges.size()));
        for (Edge edge : graph.edgesFrom(old)) {
            edge.to = numberOf[edge.to];
            edges.push_back(edge);
        }
    }
    edgeStarts.push_back(std::uint32_t(edges.size()));

    std::vector<NodeIndex> southToNorth(order.size());
    std::iota(southToNorth.begin(), southToNorth.end(), 0);
    std::ranges::stable_sort(southToNorth, {},
                             [&](NodeIndex node) { return graph.nodes[node].cell.row; });
    MappedList<NodeIndex> fromSouth;
    for (const NodeIndex old : southToNorth)
        fromSouth.push_back(numberOf[old]);

    for (Landmarks &landmarks : graph.landmarks)
        landmarks.costs = inOrder(landmarks.costs, order);
    for (PassageLandmark &landmark : graph.passageLandmarks) {
        landmark.node = numberOf[landmark.node];
        landmark.costs = inOrder(landmark.costs, order);
    }
    MappedList<Approach> harbourWays;
    for (std::size_t i = 0; i < graph.harbourWays.size(); ++i) {
        Approach way = graph.harbourWays[i];
        way.node = numberOf[way.node];
        harbourWays.push_back(way);
    }

    graph.nodes = std::move(nodes);
    graph.edges = std::move(edges);
    graph.edgeStarts = std::move(edgeStarts);
    graph.nodesFromSouth = std::move(fromSouth);
    graph.harbourWays = std::move(harbourWays);
}

} // namespace brellix::routing
