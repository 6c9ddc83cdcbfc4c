#pragma once

#include "routing/Track.h"

#include <span>
#include <vector>

namespace brellix::routing {
class ApproachCache;
}

namespace brellix::routing {

/// The cheapest track between two places, still to be straightened. Nothing if there is none
/// that costs less than `mostCost`. `restOfWay`, if not empty, comes from `findRestOfWay` with
/// the same places and cost, and no more gates closed.
std::optional<Track> findTrack(const Vector &from, const Vector &to, const Waters &waters,
                               const ApproachCache &cache,
                               double mostCost = std::numeric_limits<double>::infinity(),
                               std::span<const float> restOfWay = {});

/// For each node, no more than the rest of the way from there to `to` costs: exactly, but for
/// the rounding to a float, where a track from `from` through it may cost less than `mostCost`,
/// and infinity elsewhere. The searches for tracks that keep out of more than `waters` does then
/// look only at the nodes that such a track can pass. Empty where an end lies in open sea.
std::vector<float> findRestOfWay(const Vector &from, const Vector &to, const Waters &waters,
                                 const ApproachCache &cache, double mostCost);

} // namespace brellix::routing
