#pragma once

namespace brellix::routing {

/// Degrees, north and east positive.
struct Position
{
    double lat = 0;
    double lon = 0;

    bool operator==(const Position &) const = default;
};

} // namespace brellix::routing
