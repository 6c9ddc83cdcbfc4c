#pragma once

#include "routing/NodeList.h"
#include "routing/SeaGraph.h"

#include <span>
#include <vector>

namespace brellix::routing {

/// What a search from the far end of a leg learnt for the searches that then keep out of more: the
/// rest of the way from each node, and whether the nodes that a track within the limit may pass
/// still join the ends once more gates close.
class RestOfWay
{
public:
    /// Learns how the nodes join as the search takes them, while their edges are at hand.
    class Joiner
    {
    public:
        /// The searches that follow close `closed` and may close some of `mayClose` as well.
        Joiner(const SeaGraph &graph, GateSet closed, GateSet mayClose);

        /// Joins a node to those taken before it. Every node that may end with a cost must be
        /// taken.
        void take(NodeIndex node);

    private:
        friend RestOfWay;

        /// An edge through gates that may close, between two nodes taken.
        struct Link
        {
            NodeIndex from;
            NodeIndex to;
            GateSet gates;
        };

        NodeIndex rootOf(NodeIndex node);

        const SeaGraph &m_graph;
        GateSet m_closed;
        GateSet m_mayClose;
        /// A forest of the nodes taken, whose trees edges through no gate that may close join;
        /// NONE for a node not taken.
        NodeList<NodeIndex> m_parents;
        std::vector<Link> m_links;
    };

    /// Knows nothing.
    RestOfWay() = default;

    /// `costs` holds, for each node, no more than the rest of the way from there costs in the
    /// joiner's waters: exactly, but for the rounding, where a track through it may cost less than
    /// the limit, and infinity elsewhere. `nodes` lists at least those with a cost.
    RestOfWay(Joiner &&joiner, NodeList<float> costs, std::span<const NodeIndex> nodes);

    bool isKnown() const { return !m_costs.empty(); }
    std::span<const float> costs() const { return m_costs; }
    /// The gates that the waters of the costs close.
    GateSet closed() const { return m_closed; }

    /// Whether a track within the limit can still lead from one of the `starts` to one of the
    /// `ends` with the gates of `closed` closed. Such a track passes only nodes with a cost, so
    /// where those no longer join the ends, there is none. Of the gates that were open, only those
    /// that searches were said to close may part them.
    bool mayJoin(std::span<const NodeIndex> starts, std::span<const NodeIndex> ends,
                 GateSet closed) const;

private:
    using Part = std::uint32_t;
    static constexpr Part NONE = std::numeric_limits<Part>::max();

    /// An edge between two parts, through gates that may close.
    struct Crossing
    {
        Part to = 0;
        GateSet gates = 0;
    };

    NodeList<float> m_costs;
    GateSet m_closed = 0;
    /// The nodes with a cost fall into parts that edges through no gate that may close join, by
    /// way of nodes with a cost or at most a little more; for each node, the number of its part,
    /// or NONE.
    NodeList<Part> m_parts;
    /// By part, from `m_crossingStarts[part]`: both ways round, for what a search can reach one
    /// way only, from an offing, is no matter here.
    std::vector<std::uint32_t> m_crossingStarts;
    std::vector<Crossing> m_crossings;
};

} // namespace brellix::routing
