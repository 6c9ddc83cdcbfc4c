#pragma once

#include "routing/Position.h"

#include <string>

namespace brellix::routing {

/// A named canal, strait or cape, which a voyage can avoid or be led through.
struct RoutePoint
{
    std::string id; ///< Begins with "RP".
    std::string name;
    Position position;
    std::string wayPointID; ///< The exclusion code that closes it.
    int minimumZoom = 1;    ///< The lowest zoom level that shows it; 1 marks a main point.
};

} // namespace brellix::routing
