/*
 * Converts positions to unit vectors and back, and does great-circle geometry on them with dot and
 * cross products. Places must have length 1, for angles are read straight from chords and dot
 * products.
 */
#include "routing/Sphere.h"

namespace brellix::routing {

Vector toVector(const Position &position)
{
    const double lat = position.lat * RADIANS_PER_DEGREE;
    const double lon = position.lon * RADIANS_PER_DEGREE;
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

Position toPosition(const Vector &place)
{
    return {std::asin(std::clamp(place.z, -1.0, 1.0)) / RADIANS_PER_DEGREE,
            std::atan2(place.y, place.x) / RADIANS_PER_DEGREE};
}

double milesBetween(const Vector &a, const Vector &b)
{
    // Half the chord is the sine of half the angle, which stays precise for close places; rounding
    // could lift it past 1 for opposite ones.
    return 2 * std::asin(std::min((a - b).length() / 2, 1.0)) * MILES_PER_RADIAN;
}

Vector headingTo(const Vector &from, const Vector &to)
{
    // The part of `to` at right angles to `from`; null where both are the same place.
    return from.cross(to).cross(from).unit();
}

Vector advance(const Vector &from, const Vector &heading, double miles)
{
    const double angle = miles / MILES_PER_RADIAN;
    return from * std::cos(angle) + heading * std::sin(angle);
}

double milesOffArc(const Vector &place, const Vector &a, const Vector &b)
{
    const Vector pole = a.cross(b).unit();
    // An arc of no length has a null pole, so it falls through to its ends.
    const bool abeam = a.cross(place).dot(pole) > 0 && place.cross(b).dot(pole) > 0;
    if (abeam)
        return std::asin(std::abs(place.dot(pole))) * MILES_PER_RADIAN;
    return std::min(milesBetween(place, a), milesBetween(place, b));
}

std::optional<Vector> crossing(const Vector &a, const Vector &b, const Vector &c, const Vector &d)
{
    const Vector firstPole = a.cross(b);
    const bool cIsLeft = firstPole.dot(c) > 0;
    if (cIsLeft == (firstPole.dot(d) > 0))
        return std::nullopt;

    // Two great circles meet twice. Both arcs hold the same meeting only if `b` lies on the side
    // of the second that `c` does of the first.
    const Vector secondPole = c.cross(d);
    const double sideOfA = secondPole.dot(a);
    const double sideOfB = secondPole.dot(b);
    if ((sideOfA > 0) == (sideOfB > 0) || (sideOfB > 0) != cIsLeft)
        return std::nullopt;
    // With sides 1 and -3, `a` weighs 3 and `b` 1: 3 - 3 = 0 puts the sum on the second circle.
    return (a * std::abs(sideOfB) + b * std::abs(sideOfA)).unit();
}

} // namespace brellix::routing
