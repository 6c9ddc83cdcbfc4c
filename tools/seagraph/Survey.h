#pragma once

#include "routing/Chart.h"
#include "seagraph/Geography.h"

namespace brellix::routing {

/// Draws the land and the foul ground into cells, and measures the room at each of the others.
Chart surveyChart(const Geography &geography);

} // namespace brellix::routing
