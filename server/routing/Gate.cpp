#include "routing/Gate.h"

#include <bit>
#include <ranges>

namespace brellix::routing {
namespace {

/// What a gate's cap takes in beyond its line, so that rounding never puts a crossing outside.
constexpr double CAP_ROOM = 1 / MILES_PER_RADIAN;

/// The cap round an arc's middle whose radius is half the arc's angle, which holds the arc. The
/// lengths of the sum and the difference of its ends are twice the cosine and twice the sine of
/// that radius, which turns the cosine of the sum of two radii into products of lengths.
struct ArcCap
{
    Vector sum;
    double sumSquared;
    double product; ///< Of both lengths.

    ArcCap(const Vector &from, const Vector &to) : sum(from + to), sumSquared(sum.dot(sum))
    {
        const Vector difference = from - to;
        product = std::sqrt(difference.dot(difference) * sumSquared);
    }

    /// False only where the arc surely keeps clear of the gate's cap: their centres then lie
    /// further apart than both radii together.
    bool mayMeet(const Gate &gate) const
    {
        return !gate.cap
               || 2 * gate.cap->centre.dot(sum)
                      >= gate.cap->cosine * sumSquared - gate.cap->sine * product;
    }
};

std::optional<Vector> firstCrossing(const Gate &gate, const Vector &from, const Vector &to)
{
    for (std::size_t i = 1; i < gate.line.size(); ++i) {
        if (const auto place = crossing(from, to, gate.line[i - 1], gate.line[i]))
            return place;
    }
    return std::nullopt;
}

} // namespace

void Gate::bound()
{
    Vector sum;
    for (const Vector &point : line)
        sum = sum + point;
    const Vector centre = sum.unit();
    double cosine = 1;
    for (const Vector &point : line)
        cosine = std::min(cosine, centre.dot(point));
    // Only a cap smaller than a hemisphere holds the arcs between its points, and the angle to an
    // arc, which spans less than half a circle, then tells whether it keeps clear. A cap that held
    // the pole would not tell whether the way north from a place crosses an area's edge.
    const double radius = std::acos(cosine) + CAP_ROOM;
    if (radius < std::numbers::pi / 2 && centre.dot(NORTH_POLE) < std::cos(radius))
        cap = Cap{centre, std::cos(radius), std::sin(radius)};
}

bool Gate::isArea() const
{
    return line.front() == line.back();
}

bool Gate::holds(const Vector &place) const
{
    if (!isArea())
        return milesBetween(place, middle) <= reach;
    // The way north from a place outside the cap crosses the edge twice or not at all.
    if (cap && cap->centre.dot(place) < cap->cosine)
        return false;

    bool inside = false;
    for (std::size_t i = 1; i < line.size(); ++i)
        inside ^= crossing(place, NORTH_POLE, line[i - 1], line[i]).has_value();
    return inside;
}

std::optional<Vector> Gate::crossedAt(const Vector &from, const Vector &to) const
{
    return ArcCap(from, to).mayMeet(*this) ? firstCrossing(*this, from, to) : std::nullopt;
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
    if (gates.size() < MOST_GATES)
        among &= (GateSet(1) << gates.size()) - 1;
    const ArcCap arc(from, to);
    GateSet met = 0;
    for (GateSet left = among; left != 0; left &= left - 1) {
        const int i = std::countr_zero(left);
        const Gate &gate = gates[i];
        if ((arc.mayMeet(gate) && firstCrossing(gate, from, to))
            || (gate.isArea() && gate.holds(from)))
            met |= GateSet(1) << i;
    }
    return met;
}

} // namespace brellix::routing
