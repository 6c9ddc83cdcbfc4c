#pragma once

#include "routing/Frontier.h"
#include "routing/SeaGraph.h"

#include <span>

namespace brellix::routing {

/// A way to finish a leg from a node of the graph, and what it costs from there.
struct Finish
{
    NodeIndex node = 0;
    double cost = 0;
};

/// A little short of the great circle, and quick.
double roughMilesBetween(const Vector &a, const Vector &b);

/// What the rest of the way from a node to the end of a leg costs at least: the miles to the end,
/// or more where the landmarks know better, or just that where a search from the end has found it.
class CostBound
{
public:
    /// `finishes` lists every node at which the leg can leave the graph.
    CostBound(const SeaGraph &graph, GateSet closed, const Vector &end,
              std::span<const Finish> finishes);
    /// Every way at sea can be sailed either way at the same cost, so a search that began at the
    /// end of the leg, with `closed` or fewer gates closed, has found what the rest costs from each
    /// node that it took. It went on until no node promised less than some reach, so a node that it
    /// did not take lies off every way that costs less than that, and is not to be reached: a
    /// search that asks must not look for a way that costs more than that reach.
    CostBound(const SeaGraph &graph, const Vector &end, const Frontier &fromEnd, GateSet closed);

    double from(NodeIndex node) const;
    /// Quicker and looser: the great circle alone.
    double milesFrom(NodeIndex node) const
    {
        return roughMilesBetween(m_graph.nodes[node].place, m_end);
    }

private:
    double foundFromEnd(NodeIndex node) const;

    const SeaGraph &m_graph;
    Vector m_end;
    /// Null where the landmarks give the bound.
    const Frontier *m_fromEnd = nullptr;
    GateSet m_closedFromEnd = 0;
    /// Null when no set of landmarks closes only gates that the leg keeps closed too.
    const Landmarks *m_landmarks = nullptr;
    /// For each landmark, the cheapest way from it to the end of the leg; then, for each, the
    /// greatest cost from a node that finishes the leg to it, less that finish's cost. In floats,
    /// as the landmarks' costs are: for costs of up to some 30,000 their rounding comes to a few
    /// thousandths, well within the `Landmarks::ROUNDING` that a bound is lowered by.
    std::array<float, 2 * Landmarks::COUNT> m_reference{};
};

} // namespace brellix::routing
