#pragma once

#include "routing/SeaGraph.h"

namespace brellix::routing {

/// Landmarks, and the nodes that they lie at.
struct FoundLandmarks
{
    Landmarks landmarks;
    std::array<NodeIndex, Landmarks::COUNT> nodes{};
};

/// Chooses nodes far apart and notes the costs between them and every other node, with `closed`
/// left out of the graph.
FoundLandmarks findLandmarks(const SeaGraph &graph, GateSet closed);

/// Landmarks for each passage that the graph crosses: one beside it, with only the passage
/// closed, and three of the `usual` landmarks, with their gates closed as well.
std::vector<PassageLandmark> findPassageLandmarks(const SeaGraph &graph,
                                                  const FoundLandmarks &usual);

} // namespace brellix::routing
