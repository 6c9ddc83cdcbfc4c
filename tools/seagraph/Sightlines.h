#pragma once

#include "routing/SeaGraph.h"
#include "seagraph/Site.h"

namespace brellix::routing {

/// The edges that leave each site, by the index of the site.
using EdgeLists = std::vector<std::vector<Edge>>;

/// Joins the sites between which a shortest route could run on one great circle.
EdgeLists findSightlines(std::span<const Site> sites, const Chart &chart,
                         std::span<const Gate> gates);

} // namespace brellix::routing
