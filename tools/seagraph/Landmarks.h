#pragma once

#include "routing/SeaGraph.h"

namespace brellix::routing {

/// Chooses nodes far apart and notes the costs between them and every other node, with `closed`
/// left out of the graph.
Landmarks findLandmarks(const SeaGraph &graph, GateSet closed);

} // namespace brellix::routing
