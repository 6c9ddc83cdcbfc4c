#pragma once

#include "routing/Sphere.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brellix::routing {

/// What an exclusion code closes: a line across a passage from land to land, or an area.
struct Gate
{
    std::string code;
    /// An area's line ends where it began.
    std::vector<Vector> line;
    /// A port within `reach` miles of `middle` lies in the passage.
    Vector middle;
    double reach = 0;

    /// A cap of the sphere round the whole line, so that most arcs are known at a glance not to
    /// meet it. Worked out from the line by `bound`; without it every arc is tried side by side.
    struct Cap
    {
        Vector centre;
        double cosine = 0; ///< Of the angle from the centre to the rim.
        double sine = 0;
    };
    std::optional<Cap> cap;

    /// Sets the cap, unless the line spreads too far for one or lies round the pole.
    void bound();

    bool isArea() const;
    /// Whether the place lies in the passage or area, which then cannot be closed to it.
    bool holds(const Vector &place) const;
    std::optional<Vector> crossedAt(const Vector &from, const Vector &to) const;
};

/// Bit n stands for the nth gate of the sea graph.
using GateSet = std::uint64_t;
constexpr std::size_t MOST_GATES = 64;

/// Those of the gates `among` that the arc crosses or, for an area, starts in.
GateSet gatesMet(std::span<const Gate> gates, const Vector &from, const Vector &to,
                 GateSet among = ~GateSet());

/// The gates that a list of exclusion codes closes. The codes are separated by commas; unknown
/// ones are ignored.
GateSet gatesClosedBy(std::span<const Gate> gates, std::string_view codes);

/// The set of the gates that pass the test.
GateSet gatesWhere(std::span<const Gate> gates, auto test)
{
    GateSet set = 0;
    for (std::size_t i = 0; i < gates.size(); ++i)
        set |= GateSet(test(gates[i])) << i;
    return set;
}

} // namespace brellix::routing
