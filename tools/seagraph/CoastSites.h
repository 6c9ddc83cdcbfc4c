#pragma once

#include "routing/Chart.h"
#include "seagraph/Site.h"

namespace brellix::routing {

/// The turning points and the offings of all the coasts.
std::vector<Site> findCoastSites(const Chart &chart);

} // namespace brellix::routing
