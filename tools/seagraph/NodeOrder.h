#pragma once

#include "routing/SeaGraph.h"

namespace brellix::routing {

/// Numbers the nodes anew so that those near each other at sea lie near each other in memory, and
/// lists them from south to north as well.
void numberByPlace(SeaGraph &graph);

} // namespace brellix::routing
