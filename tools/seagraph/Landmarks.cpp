#include "seagraph/Landmarks.h"

#include "routing/Frontier.h"
#include "seagraph/Parallel.h"

#include <cmath>

namespace brellix::routing {
namespace {

using Costs = std::vector<double>;

/// Every edge turned round, with the same layout as the graph's own.
struct Reversed
{
    std::vector<std::uint32_t> firstEdge;
    std::vector<Edge> edges;

    Reversed(const SeaGraph &graph, GateSet closed) : firstEdge(graph.nodes.size() + 1)
    {
        for (NodeIndex from = 0; from < graph.nodes.size(); ++from) {
            for (const Edge &edge : graph.edgesFrom(from))
                firstEdge[edge.to + 1] += !(edge.gates & closed);
        }
        for (std::size_t i = 1; i < firstEdge.size(); ++i)
            firstEdge[i] += firstEdge[i - 1];
        edges.resize(firstEdge.back());
        std::vector<std::uint32_t> next(firstEdge.begin(), firstEdge.end() - 1);
        for (NodeIndex from = 0; from < graph.nodes.size(); ++from) {
            for (const Edge &edge : graph.edgesFrom(from)) {
                if (!(edge.gates & closed))
                    edges[next[edge.to]++] = {from, edge.cost, 0};
            }
        }
    }

    std::span<const Edge> edgesFrom(NodeIndex node) const
    {
        return std::span(edges).subspan(firstEdge[node], firstEdge[node + 1] - firstEdge[node]);
    }
};

/// Dijkstra's search over all of `edgesFrom`.
Costs costsFrom(NodeIndex start, std::size_t size, auto edgesFrom, GateSet closed)
{
    Frontier frontier(size);
    frontier.offer(start, Frontier::START, 0);
    while (const auto node = frontier.takeBelow(Frontier::UNREACHED)) {
        const double cost = frontier.cost(*node);
        for (const Edge &edge : edgesFrom(*node)) {
            if (!(edge.gates & closed))
                frontier.offer(edge.to, *node, cost + edge.cost);
        }
    }
    Costs costs(size);
    for (NodeIndex node = 0; node < size; ++node)
        costs[node] = frontier.cost(node);
    return costs;
}

} // namespace

Landmarks findLandmarks(const SeaGraph &graph, GateSet closed)
{
    const std::size_t size = graph.nodes.size();
    const auto forwards = [&](NodeIndex node) { return graph.edgesFrom(node); };
    const Reversed reversed(graph, closed);
    const auto backwards = [&](NodeIndex node) { return reversed.edgesFrom(node); };

    // Each is the node that lies farthest from those chosen before it (or, for the first, from
    // some node), among those that can reach and be reached from the rest.
    std::vector<NodeIndex> chosen;
    std::vector<Costs> from;
    Costs nearest = costsFrom(NodeIndex(size / 2), size, forwards, closed);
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
        from.push_back(costsFrom(next, size, forwards, closed));
        for (NodeIndex node = 0; node < size; ++node)
            nearest[node] = std::min(nearest[node], from.back()[node]);
    }
    std::vector<Costs> to(chosen.size());
    inParallel(chosen.size(),
               [&](std::size_t i) { to[i] = costsFrom(chosen[i], size, backwards, 0); });

    Landmarks landmarks{.closed = closed};
    for (NodeIndex node = 0; node < size; ++node) {
        Landmarks::Costs costs;
        for (std::size_t i = 0; i < Landmarks::COUNT; ++i) {
            costs[i] = float(from[i][node]);
            costs[Landmarks::COUNT + i] = float(to[i][node]);
        }
        landmarks.costs.push_back(costs);
    }
    return landmarks;
}

} // namespace brellix::routing
