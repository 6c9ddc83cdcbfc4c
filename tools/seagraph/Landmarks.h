#pragma once

#include "routing/SeaGraph.h"

namespace brellix::routing {

/// Chooses nodes far apart and notes the costs between them and every other node, with `closed`
/// left out of the graph.
Landmarks findLandmarks(const SeaGraph &graph, GateSet closed);

/// A landmark for each passage that the graph crosses, with that passage closed.
std::vector<PassageLandmark> findPassageLandmarks(const SeaGraph &graph);

} // namespace brellix::routing
