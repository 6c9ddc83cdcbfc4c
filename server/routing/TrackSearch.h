#pragma once

#include "routing/Track.h"

namespace brellix::routing {
class ApproachCache;
}

namespace brellix::routing {

/// The cheapest track between two places, still to be straightened. Nothing if there is none
/// that costs less than `mostCost`.
std::optional<Track> findTrack(const Vector &from, const Vector &to, const Waters &waters,
                               const ApproachCache &cache,
                               double mostCost = std::numeric_limits<double>::infinity());

} // namespace brellix::routing
