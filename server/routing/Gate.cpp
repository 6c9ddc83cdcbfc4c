#include "routing/Gate.h"

#include <ranges>

namespace brellix::routing {

bool Gate::isArea() const
{
    return line.front() == line.back();
}

bool Gate::holds(const Vector &place) const
{
    if (!isArea())
        return milesBetween(place, middle) <= reach;

    bool inside = false;
    for (std::size_t i = 1; i < line.size(); ++i)
        inside ^= crossing(place, NORTH_POLE, line[i - 1], line[i]).has_value();
    return inside;
}

std::optional<Vector> Gate::crossedAt(const Vector &from, const Vector &to) const
{
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (const auto place = crossing(from, to, line[i - 1], line[i]))
            return place;
    }
    return std::nullopt;
}

GateSet gatesClosedBy(std::span<const Gate> gates, std::string_view codes)
{
    GateSet closed = 0;
    for (const auto code : std::views::split(codes, ',')) {
        const std::string_view text(code.begin(), code.end());
        closed |= gatesWhere(gates, [&](const Gate &gate) { return gate.code == text; });
    }
    return closed;
}

GateSet gatesMet(std::span<const Gate> gates, const Vector &from, const Vector &to, GateSet among)
{
    GateSet met = 0;
    for (std::size_t i = 0; i < gates.size(); ++i) {
        const GateSet bit = among & GateSet(1) << i;
        if (bit && (gates[i].crossedAt(from, to) || (gates[i].isArea() && gates[i].holds(from))))
            met |= bit;
    }
    return met;
}

} // namespace brellix::routing
