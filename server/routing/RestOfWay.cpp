/*
 * Tells whether sea nodes still hang together once more gates close, without searching the graph
 * again. As a search takes nodes, a union-find forest merges those joined by edges that stay open,
 * and edges whose gates may close are set aside as links. The constructor turns the trees into
 * numbered parts and the links into crossings, over which `mayJoin` floods from part to part.
 */
#include "routing/RestOfWay.h"

#include <algorithm>
#include <numeric>

namespace brellix::routing {
namespace {

constexpr NodeIndex NOT_TAKEN = std::numeric_limits<NodeIndex>::max();

} // namespace

RestOfWay::Joiner::Joiner(const SeaGraph &graph, GateSet closed, GateSet mayClose)
    : m_graph(graph),
      m_closed(closed),
      m_mayClose(mayClose),
      m_parents(graph.nodes.size(), NOT_TAKEN)
{}

// The node must have been taken. Each step hangs a node under its grandparent: in the chain 5, 4,
// 3 with root 3, asking for 5 puts it right under 3.
NodeIndex RestOfWay::Joiner::rootOf(NodeIndex node)
{
    while (m_parents[node] != node)
        node = m_parents[node] = m_parents[m_parents[node]];
    return node;
}

void RestOfWay::Joiner::take(NodeIndex node)
{
    if (m_parents[node] == NOT_TAKEN)
        m_parents[node] = node;
    for (const Edge &edge : m_graph.edgesFrom(node)) {
        // An edge to a node not yet taken can only be noted later, from that node's own edges.
        if ((edge.gates & m_closed) || m_parents[edge.to] == NOT_TAKEN)
            continue;
        if (edge.gates & m_mayClose)
            m_links.push_back({node, edge.to, edge.gates & m_mayClose});
        else
            m_parents[rootOf(node)] = rootOf(edge.to);
    }
}

RestOfWay::RestOfWay(Joiner &&joiner, NodeList<float> costs, std::span<const NodeIndex> nodes)
    : m_costs(std::move(costs)), m_closed(joiner.m_closed), m_parts(m_costs.size(), NONE)
{
    // Numbered in the order first met; a part is known by its root until then.
    std::vector<NodeIndex> roots;
    std::vector<std::pair<NodeIndex, Part>> numbers;
    const auto partOf = [&](NodeIndex node) {
        const NodeIndex root = joiner.rootOf(node);
        if (m_parts[root] == NONE) {
            m_parts[root] = Part(roots.size());
            roots.push_back(root);
        }
        return m_parts[root];
    };
    for (const NodeIndex node : nodes) {
        if (std::isfinite(m_costs[node]))
            numbers.push_back({node, partOf(node)});
    }
    std::vector<std::pair<Part, Crossing>> crossings;
    // A link's end may have no cost, but its part is numbered too, so a way through it still
    // counts.
    for (const auto &[from, to, gates] : joiner.m_links) {
        const Part fromPart = partOf(from);
        const Part toPart = partOf(to);
        if (fromPart != toPart) {
            crossings.push_back({fromPart, {toPart, gates}});
            crossings.push_back({toPart, {fromPart, gates}});
        }
    }
    // The roots stood in for their parts; only the nodes with a cost keep one.
    for (const NodeIndex root : roots)
        m_parts[root] = NONE;
    // Must follow the clearing, which would wipe the roots that have a cost themselves.
    for (const auto &[node, part] : numbers)
        m_parts[node] = part;

    std::ranges::sort(crossings, {}, [](const auto &crossing) { return crossing.first; });
    // Counts go in one place further on, so that summing gives the starts: 2, 0 and 1 crossings
    // become 0, 2, 2, 3, and the middle part's range is empty.
    m_crossingStarts.assign(roots.size() + 1, 0);
    for (const auto &[from, crossing] : crossings) {
        ++m_crossingStarts[from + 1];
        m_crossings.push_back(crossing);
    }
    std::partial_sum(m_crossingStarts.begin(), m_crossingStarts.end(), m_crossingStarts.begin());
}

bool RestOfWay::mayJoin(std::span<const NodeIndex> starts, std::span<const NodeIndex> ends,
                        GateSet closed) const
{
    std::vector<bool> joined(m_crossingStarts.size());
    std::vector<Part> next;
    const auto join = [&](Part part) {
        if (part != NONE && !joined[part]) {
            joined[part] = true;
            next.push_back(part);
        }
    };
    for (const NodeIndex start : starts)
        join(m_parts[start]);
    while (!next.empty()) {
        const Part part = next.back();
        next.pop_back();
        for (std::uint32_t i = m_crossingStarts[part]; i < m_crossingStarts[part + 1]; ++i) {
            // One closed gate bars a crossing, though another between the same parts may stay
            // open.
            if (!(m_crossings[i].gates & closed))
                join(m_crossings[i].to);
        }
    }
    return std::ranges::any_of(
        ends, [&](NodeIndex end) { return m_parts[end] != NONE && joined[m_parts[end]]; });
}

} // namespace brellix::routing
