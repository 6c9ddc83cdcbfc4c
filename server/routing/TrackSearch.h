#pragma once

#include "routing/Track.h"

namespace brellix::routing {

/// The cheapest track between two places, still to be straightened. Nothing if there is none.
std::optional<Track> findTrack(const Vector &from, const Vector &to, const Waters &waters);

} // namespace brellix::routing
