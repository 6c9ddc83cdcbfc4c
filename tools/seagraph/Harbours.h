#pragma once

#include "routing/SeaGraph.h"

#include <span>

namespace brellix::routing {

/// Finds the ways out of the harbours at `ends`, with the gates near each that any of `closedSets`
/// closes, alone and with one passage more, as a leg's searches would, and keeps them in the graph.
/// Ends in open sea need none.
void findHarbours(SeaGraph &graph, std::span<const Position> ends,
                  std::span<const GateSet> closedSets);

} // namespace brellix::routing
