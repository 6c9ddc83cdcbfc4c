#include "seagraph/Landmarks.h"

#include "routing/Frontier.h"
#include "seagraph/Parallel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <string>

namespace brellix::routing {
namespace {

using Costs = std::vector<double>;

/// Dijkstra's search from `start` over every edge that `closed` leaves open. `taken` is told of
/// each node as it is taken.
Frontier searchFrom(const SeaGraph &graph, NodeIndex start, GateSet closed, auto &&taken)
{
    Frontier frontier(graph.nodes.size());
    frontier.offer(start, Frontier::START, 0);
    while (const auto node = frontier.takeBelow(Frontier::UNREACHED)) {
        taken(*node);
        const double cost = frontier.cost(*node);
        for (const Edge &edge : graph.edgesFrom(*node)) {
            if (!(edge.gates & closed))
                frontier.offer(edge.to, *node, cost + edge.cost);
        }
    }
    return frontier;
}

Costs costsOf(const Frontier &frontier)
{
    Costs costs(frontier.size());
    for (NodeIndex node = 0; node < frontier.size(); ++node)
        costs[node] = frontier.cost(node);
    return costs;
}

Costs costsFrom(const SeaGraph &graph, NodeIndex start, GateSet closed)
{
    return costsOf(searchFrom(graph, start, closed, [](NodeIndex) {}));
}

/// The cheapest ways from a node to every other, as a tree.
struct Tree
{
    Costs costs;
    std::vector<NodeIndex> parents;
    std::vector<std::vector<NodeIndex>> children;
    /// Each node after its parent.
    std::vector<NodeIndex> order;
};

Tree treeFrom(const SeaGraph &graph, NodeIndex root, GateSet closed)
{
    Tree tree{.parents = std::vector<NodeIndex>(graph.nodes.size(), Frontier::START),
              .children = std::vector<std::vector<NodeIndex>>(graph.nodes.size())};
    const Frontier frontier =
        searchFrom(graph, root, closed, [&](NodeIndex node) { tree.order.push_back(node); });
    tree.costs = costsOf(frontier);
    for (const NodeIndex node : tree.order) {
        tree.parents[node] = frontier.previous(node);
        if (tree.parents[node] != Frontier::START)
            tree.children[tree.parents[node]].push_back(node);
    }
    return tree;
}

/// A step between the roots that look for a landmark, about a prime part of the way round.
constexpr std::uint32_t ROOT_STRIDE = 829'348'951;
/// Each landmark after the first is the best that this many roots find. Of 2,000 legs between
/// ports, the first search took 4.37 M nodes with landmarks that lie farthest from each other,
/// 3.00 M with one root for each, 2.78 M with eight.
constexpr int ROOTS_PER_LANDMARK = 8;

/// A node where the bounds fall short, and by how much in all beneath it.
struct Uncovered
{
    NodeIndex node = 0;
    double shortfall = -1;
};

/// Where the bounds from `chosen`, whose costs from are `from`, fall shortest as seen from the root
/// of the tree: down from the node whose subtree holds the most shortfall and no landmark, by the
/// child that holds the most, to a leaf.
Uncovered leastCovered(const Tree &tree, const std::vector<Costs> &from,
                       std::span<const NodeIndex> chosen)
{
    const std::size_t size = tree.costs.size();
    const NodeIndex root = tree.order.front();
    std::vector<double> shortfall(size, 0);
    std::vector<bool> holdsLandmark(size, false);
    for (const NodeIndex landmark : chosen)
        holdsLandmark[landmark] = true;
    for (auto node = tree.order.rbegin(); node != tree.order.rend(); ++node) {
        double bound = 0;
        for (const Costs &costs : from)
            bound = std::max(bound, std::abs(costs[*node] - costs[root]));
        shortfall[*node] += tree.costs[*node] - bound;
        const NodeIndex parent = tree.parents[*node];
        if (parent == Frontier::START)
            continue;
        holdsLandmark[parent] = holdsLandmark[parent] || holdsLandmark[*node];
        if (!holdsLandmark[*node])
            shortfall[parent] += shortfall[*node];
    }
    for (const NodeIndex node : tree.order) {
        if (holdsLandmark[node])
            shortfall[node] = 0;
    }
    NodeIndex next = root;
    for (const NodeIndex node : tree.order) {
        if (shortfall[node] > shortfall[next])
            next = node;
    }
    const double most = shortfall[next];
    for (;;) {
        const auto &children = tree.children[next];
        const auto largest = std::ranges::max_element(
            children, {}, [&](NodeIndex child) { return shortfall[child]; });
        if (largest == children.end())
            return {next, most};
        next = *largest;
    }
}

/// How many of the usual landmarks each passage has one of its own at.
constexpr std::size_t USUAL_PER_PASSAGE = 3;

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

FoundLandmarks findLandmarks(const SeaGraph &graph, GateSet closed)
{
    const std::size_t size = graph.nodes.size();

    // The first is the node that lies farthest from some node, among those that can reach and be
    // reached from the rest.
    std::vector<NodeIndex> chosen;
    std::vector<Costs> from;
    {
        const Costs nearest = costsFrom(graph, NodeIndex(size / 2), closed);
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
    }
    // Each of the others lies where the bounds of those before it fall shortest, seen from roots
    // spread over the graph, the same on every build.
    NodeIndex root = 0;
    while (chosen.size() < Landmarks::COUNT) {
        Uncovered next;
        for (int i = 0; i < ROOTS_PER_LANDMARK; ++i) {
            root = NodeIndex((root + ROOT_STRIDE) % size);
            while (graph.nodes[root].isOffing || !std::isfinite(from.front()[root]))
                root = (root + 1) % size;
            const Uncovered found = leastCovered(treeFrom(graph, root, closed), from, chosen);
            if (found.shortfall > next.shortfall)
                next = found;
        }
        chosen.push_back(next.node);
        from.push_back(costsFrom(graph, next.node, closed));
    }
    std::vector<Costs> to;
    for (const Costs &costs : from)
        to.push_back(costsBack(graph, costs, closed));

    FoundLandmarks found{.landmarks{.closed = closed}};
    std::ranges::copy(chosen, found.nodes.begin());
    for (NodeIndex node = 0; node < size; ++node) {
        const float sign = graph.nodes[node].isOffing ? -1 : 1;
        Landmarks::Costs costs;
        for (std::size_t i = 0; i < Landmarks::COUNT; ++i)
            costs[i] = sign * float(to[i][node]);
        found.landmarks.costs.push_back(costs);
    }
    return found;
}

std::vector<PassageLandmark> findPassageLandmarks(const SeaGraph &graph,
                                                  const FoundLandmarks &usual)
{
    // Of the usual landmarks, those whose costs rise most in all once a passage is closed as
    // well: the others already bound the legs that keep out of it as they do the rest.
    const GateSet usuallyClosed = usual.landmarks.closed;
    std::vector<std::uint32_t> passages;
    for (std::uint32_t gate = 0; gate < graph.gates.size(); ++gate) {
        if (!graph.gates[gate].isArea() && !(usuallyClosed >> gate & 1))
            passages.push_back(gate);
    }
    // What a node that the passage cuts off counts for.
    constexpr double MOST_COUNTED = 20'000;
    std::vector<double> rise(passages.size() * Landmarks::COUNT, 0);
    inParallel(rise.size(), [&](std::size_t i) {
        const std::size_t which = i % Landmarks::COUNT;
        const GateSet closed = usuallyClosed | GateSet(1) << passages[i / Landmarks::COUNT];
        const Costs costs = costsFrom(graph, usual.nodes[which], closed);
        for (NodeIndex node = 0; node < costs.size(); ++node) {
            const float before = usual.landmarks.costs[node][which];
            if (!graph.nodes[node].isOffing && std::isfinite(before))
                rise[i] += std::min(costs[node] - before, MOST_COUNTED);
        }
    });

    std::vector<PassageLandmark> found;
    for (std::uint32_t gate = 0; gate < graph.gates.size(); ++gate) {
        if (graph.gates[gate].isArea())
            continue;
        const GateSet passage = GateSet(1) << gate;
        // Either side of the passage will do: a leg from that side has to go round to its far
        // end, and one from the other side round to this one.
        if (const auto node = nodeBeside(graph, gate))
            found.push_back({.gate = gate, .closed = passage, .node = *node});
        const auto at = std::ranges::find(passages, gate);
        if (at == passages.end())
            continue;
        const auto first =
            rise.begin() + (at - passages.begin()) * std::ptrdiff_t(Landmarks::COUNT);
        std::array<std::size_t, Landmarks::COUNT> order;
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater<>(), [&](std::size_t i) { return first[i]; });
        for (std::size_t i = 0; i < USUAL_PER_PASSAGE; ++i) {
            found.push_back(
                {.gate = gate, .closed = usuallyClosed | passage, .node = usual.nodes[order[i]]});
        }
    }

    std::vector<Costs> costs(found.size());
    inParallel(found.size(), [&](std::size_t i) {
        costs[i] =
            costsBack(graph, costsFrom(graph, found[i].node, found[i].closed), found[i].closed);
    });
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (NodeIndex node = 0; node < graph.nodes.size(); ++node) {
            const PassageLandmark::Cost cost = rounded(costs[i][node]);
            found[i].costs.push_back(graph.nodes[node].isOffing ? cost | PassageLandmark::OF_OFFING
                                                                : cost);
        }
    }
    return found;
}

} // namespace brellix::routing
