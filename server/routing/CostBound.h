#pragma once

#include "routing/SeaGraph.h"

#include <span>
#include <vector>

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
/// or more where the landmarks know better.
class CostBound
{
public:
    /// `finishes` lists every node at which the leg can leave the graph. `restOfWay`, if not
    /// empty, holds for each node no more than the rest of the way from there costs: exactly, but
    /// for the rounding to a float, in waters that close `restClosed`, or infinity.
    CostBound(const SeaGraph &graph, GateSet closed, const Vector &end,
              std::span<const Finish> finishes, std::span<const float> restOfWay = {},
              GateSet restClosed = 0);

    double from(NodeIndex node) const;
    /// Quicker and looser: the great circle alone.
    double milesFrom(NodeIndex node) const
    {
        return roughMilesBetween(m_graph.nodes[node].place, m_end);
    }

private:
    /// A passage that the leg keeps closed and its set of landmarks leaves open.
    struct Passage
    {
        const PassageLandmark *landmark;
        /// The least cost from the landmark to the end of the leg, and the greatest to the
        /// landmark from a node that finishes the leg, less that finish's cost.
        double fromLandmark;
        double toLandmark;
    };

    double landmarkBound(NodeIndex node) const;
    double passageBound(const Passage &passage, NodeIndex node) const;

    const SeaGraph &m_graph;
    Vector m_end;
    /// Null when no set of landmarks closes only gates that the leg keeps closed too.
    const Landmarks *m_landmarks = nullptr;
    /// Not where the rest of the way is known in waters that close all that they do: the
    /// landmarks cannot know better.
    bool m_asksLandmarks = false;
    /// For each landmark, the cheapest way from it to the end of the leg; then, for each, the
    /// greatest cost to it from a node that finishes the leg, less that finish's cost. In floats,
    /// as the landmarks' costs are: for costs of up to some 30,000 their rounding comes to a few
    /// thousandths, well within the `Landmarks::ROUNDING` that a bound is lowered by.
    std::array<float, 2 * Landmarks::COUNT> m_reference{};
    std::vector<Passage> m_passages;
    std::span<const float> m_restOfWay;
};

} // namespace brellix::routing
