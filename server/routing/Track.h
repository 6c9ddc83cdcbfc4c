#pragma once

#include "routing/SeaGraph.h"

namespace brellix::routing {

/// The sea as one leg finds it.
struct Waters
{
    const SeaGraph &graph;
    GateSet closed = 0;

    /// Staying put is never barred, so a leg can begin on a lane through a closed area.
    bool isBarred(const Vector &from, const Vector &to) const
    {
        return from != to && gatesMet(graph.gates, from, to, closed) != 0;
    }
};

struct TrackPoint
{
    Vector place;
    double cost = 0; ///< From the start of the track.
    /// Part of a port's approach, which may have to touch the shore.
    bool isInshore = false;
};

using Track = std::vector<TrackPoint>;

/// Appends a track that was laid from the far end, reaching its last point at `gapCost`.
void appendReversed(Track &track, double gapCost, const Track &fromFarEnd);

/// The same passage without the turns that do not pay: the steps of the chart's cells, the
/// detour to an offing, the points along a straight reach.
Track straightened(const Track &track, const Waters &waters);

} // namespace brellix::routing
