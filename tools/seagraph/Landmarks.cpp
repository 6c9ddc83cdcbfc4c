#include "seagraph/Landmarks.h"

#include "routing/Frontier.h"
#include "seagraph/Parallel.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace brellix::routing {
namespace {

using Costs = std::vector<double>;

/// Dijkstra's search from `start` over every edge that `closed` leaves open.
Costs costsFrom(const SeaGraph &graph, NodeIndex start, GateSet closed)
{
    Frontier frontier(graph.nodes.size());
    frontier.offer(start, Frontier::START, 0);
    while (const auto node = frontier.takeBelow(Frontier::UNREACHED)) {
        const double cost = frontier.cost(*node);
        for (const Edge &edge : graph.edgesFrom(*node)) {
            if (!(edge.gates & closed))
                frontier.offer(edge.to, *node, cost + edge.cost);
        }
    }
    Costs costs(graph.nodes.size());
    for (NodeIndex node = 0; node < graph.nodes.size(); ++node)
        costs[node] = frontier.cost(node);
    return costs;
}

PassageLandmark::Cost rounded(double cost)
{
    if (!std::isfinite(cost))
        return PassageLandmark::UNREACHABLE;
    if (cost >= PassageLandmark::UNREACHABLE)
        throw std::range_error("A passage's landmark cannot hold a cost of "
                               + std::to_string(cost));
    return PassageLandmark::Cost(std::lround(cost));
}

/// The node at the near end of the cheapest edge across the gate, if one crosses it. Edges from
/// offings lead far off, and none lead to them.
std::optional<NodeIndex> nodeBeside(const SeaGraph &graph, std::size_t gate)
{
    std::optional<NodeIndex> found;
    float least = 0;
    for (NodeIndex node = 0; node < graph.nodes.size(); ++node) {
        if (graph.nodes[node].isOffing)
            continue;
        for (const Edge &edge : graph.edgesFrom(node)) {
            if ((edge.gates >> gate & 1) && (!found || edge.cost < least)) {
                found = node;
                least = edge.cost;
            }
        }
    }
    return found;
}

/// The costs from every node to where `from` starts. Each edge between two nodes that are not
/// offings has its reverse at the same cost and gates, so those are the costs from there; no edge
/// leads to an offing, which goes by way of the nodes it has edges to.
Costs costsBack(const SeaGraph &graph, const Costs &from, GateSet closed)
{
    Costs to = from;
    for (NodeIndex node = 0; node < graph.nodes.size(); ++node) {
        if (!graph.nodes[node].isOffing)
            continue;
        for (const Edge &edge : graph.edgesFrom(node)) {
            if (!(edge.gates & closed))
                to[node] = std::min(to[node], edge.cost + from[edge.to]);
        }
    }
    return to;
}

} // namespace

Landmarks findLandmarks(const SeaGraph &graph, GateSet closed)
{
    const std::size_t size = graph.nodes.size();

    // Each is the node that lies farthest from those chosen before it (or, for the first, from
    // some node), among those that can reach and be reached from the rest.
    std::vector<NodeIndex> chosen;
    std::vector<Costs> from;
    Costs nearest = costsFrom(graph, NodeIndex(size / 2), closed);
    while (chosen.size() < Landmarks::COUNT) {
        double farthest = -1;
        NodeIndex next = 0;
        for (NodeIndex node = 0; node < size; ++node) {
            if (!graph.nodes[node].isOffing && std::isfinite(nearest[node])
                && nearest[node] > farthest) {
                farthest = nearest[node];
                next = node;
            }
        }
        chosen.push_back(next);
        from.push_back(costsFrom(graph, next, closed));
        for (NodeIndex node = 0; node < size; ++node)
            nearest[node] = std::min(nearest[node], from.back()[node]);
    }
    std::vector<Costs> to;
    for (const Costs &costs : from)
        to.push_back(costsBack(graph, costs, closed));

    Landmarks landmarks{.closed = closed};
    for (NodeIndex node = 0; node < size; ++node) {
        const float sign = graph.nodes[node].isOffing ? -1 : 1;
        Landmarks::Costs costs;
        for (std::size_t i = 0; i < Landmarks::COUNT; ++i)
            costs[i] = sign * float(to[i][node]);
        landmarks.costs.push_back(costs);
    }
    return landmarks;
}

std::vector<PassageLandmark> findPassageLandmarks(const SeaGraph &graph)
{
    std::vector<PassageLandmark> found;
    for (std::uint32_t gate = 0; gate < graph.gates.size(); ++gate) {
        if (graph.gates[gate].isArea())
            continue;
        if (const auto node = nodeBeside(graph, gate))
            found.push_back({.gate = gate, .node = *node});
    }
    // Either side of the passage will do: a leg from that side has to go round to its far end,
    // and one from the other side round to this one.
    std::vector<std::pair<Costs, Costs>> costs(found.size());
    inParallel(found.size(), [&](std::size_t i) {
        const GateSet closed = GateSet(1) << found[i].gate;
        Costs from = costsFrom(graph, found[i].node, closed);
        Costs to = costsBack(graph, from, closed);
        costs[i] = {std::move(from), std::move(to)};
    });
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto &[from, to] = costs[i];
        for (NodeIndex node = 0; node < graph.nodes.size(); ++node)
            found[i].costs.push_back({rounded(from[node]), rounded(to[node])});
    }
    return found;
}

} // namespace brellix::routing
