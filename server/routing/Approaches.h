#pragma once

#include "routing/Track.h"

namespace brellix::routing {

/// A way from one end of a leg to a node of the sea graph.
struct Approach
{
    NodeIndex node = 0;
    Track track; ///< From the end to the node, both included.

    double cost() const { return track.back().cost; }
};

struct Approaches
{
    /// Empty for a place far inland or on a water that no ship can reach.
    std::vector<Approach> toGraph;
    /// The way to the other end of the leg, when that is as near as the graph.
    std::optional<Track> toOtherEnd;
};

/// Feels the way out of a harbour, cell by cell, to the nearest nodes in every direction.
Approaches findApproaches(const Vector &end, const Vector &otherEnd, const Waters &waters);

} // namespace brellix::routing
