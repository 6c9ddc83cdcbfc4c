#include "routing/RestOfWay.h"

#include <algorithm>
#include <numeric>

namespace brellix::routing {
namespace {

/// The classic forest of joined sets, over the nodes that are in any.
class JoinedSets
{
public:
    explicit JoinedSets(std::size_t size) : m_parents(size) {}

    void add(NodeIndex node) { m_parents[node] = node; }

    NodeIndex find(NodeIndex node)
    {
        while (m_parents[node] != node)
            node = m_parents[node] = m_parents[m_parents[node]];
        return node;
    }

    void join(NodeIndex a, NodeIndex b) { m_parents[find(a)] = find(b); }

private:
    std::vector<NodeIndex> m_parents;
};

} // namespace

RestOfWay::RestOfWay(const SeaGraph &graph, GateSet closed, GateSet mayClose,
                     std::vector<float> costs, std::span<const NodeIndex> nodes)
    : m_costs(std::move(costs)), m_closed(closed), m_parts(graph.nodes.size(), NONE)
{
    const auto hasCost = [&](NodeIndex node) { return std::isfinite(m_costs[node]); };
    JoinedSets sets(graph.nodes.size());
    for (const NodeIndex node : nodes) {
        if (hasCost(node))
            sets.add(node);
    }
    struct Link
    {
        NodeIndex from;
        NodeIndex to;
        GateSet gates;
    };
    std::vector<Link> links;
    for (const NodeIndex node : nodes) {
        if (!hasCost(node))
            continue;
        for (const Edge &edge : graph.edgesFrom(node)) {
            if ((edge.gates & closed) || !hasCost(edge.to))
                continue;
            if (edge.gates & mayClose)
                links.push_back({node, edge.to, edge.gates & mayClose});
            else
                sets.join(node, edge.to);
        }
    }

    // Numbered in the order first met.
    Part count = 0;
    for (const NodeIndex node : nodes) {
        if (!hasCost(node))
            continue;
        const NodeIndex root = sets.find(node);
        if (m_parts[root] == NONE)
            m_parts[root] = count++;
        m_parts[node] = m_parts[root];
    }
    std::vector<std::pair<Part, Crossing>> crossings;
    for (const Link &link : links) {
        const Part from = m_parts[link.from];
        const Part to = m_parts[link.to];
        if (from != to) {
            crossings.push_back({from, {to, link.gates}});
            crossings.push_back({to, {from, link.gates}});
        }
    }
    std::ranges::sort(crossings, {}, [](const auto &crossing) { return crossing.first; });
    m_crossingStarts.assign(count + 1, 0);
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
            if (!(m_crossings[i].gates & closed))
                join(m_crossings[i].to);
        }
    }
    return std::ranges::any_of(
        ends, [&](NodeIndex end) { return m_parts[end] != NONE && joined[m_parts[end]]; });
}

} // namespace brellix::routing
