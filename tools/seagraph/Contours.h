#pragma once

#include "routing/Chart.h"

namespace brellix::routing {

/// A closed line with the land on its left. It ends where it began.
using Contour = std::vector<Vector>;

/// The lines along which a ship has just that many miles of room, cell by cell.
std::vector<Contour> traceContours(const Chart &chart, double room);

/// The fewest points that stay within `tolerance` miles of the contour (Douglas and Peucker).
Contour simplified(const Contour &contour, double tolerance);

} // namespace brellix::routing
