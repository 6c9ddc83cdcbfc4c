#pragma once

#include "routing/Position.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace brellix::routing {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
/// A nautical mile is taken as one minute of arc, as navigators and distance tables take it.
constexpr double MILES_PER_RADIAN = 60 / RADIANS_PER_DEGREE;

/// Seen from the centre of the Earth. A place is a vector of length 1, so that neither longitude
/// 180 nor high latitudes are special.
struct Vector
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vector &) const = default;
    Vector operator+(const Vector &v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector operator-(const Vector &v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }

    double dot(const Vector &v) const { return x * v.x + y * v.y + z * v.z; }
    Vector cross(const Vector &v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double length() const { return std::sqrt(dot(*this)); }
    /// The null vector stays as it is.
    Vector unit() const { return dot(*this) > 0 ? *this * (1 / length()) : *this; }
};

constexpr Vector NORTH_POLE{0, 0, 1};

Vector toVector(const Position &position);
Position toPosition(const Vector &place);

double milesBetween(const Vector &a, const Vector &b);

/// The direction, level with the sea, in which the great circle to `to` leaves `from`.
Vector headingTo(const Vector &from, const Vector &to);
Vector advance(const Vector &from, const Vector &heading, double miles);

/// Several times as fast as std::atan2, and within 0.00001 of it (Abramowitz and Stegun, 4.4.47).
inline float roughAtan2(float y, float x)
{
    constexpr float PI = std::numbers::pi_v<float>;
    const float run = std::abs(x);
    const float rise = std::abs(y);
    const float t = std::min(run, rise) / std::max({run, rise, 1e-30F});
    const float s = t * t;
    const float octant =
        t
        * (0.9998660F + s * (-0.3302995F + s * (0.1801410F + s * (-0.0851330F + s * 0.0208351F))));
    const float quadrant = rise > run ? PI / 2 - octant : octant;
    return std::copysign(x < 0 ? PI - quadrant : quadrant, y);
}

/// Follows a great circle in steps of up to 600 miles, with no trigonometry.
struct Walk
{
    /// How far a step of so many miles turns the place and the heading.
    struct Turn
    {
        double sine = 0;
        double cosine = 1;

        explicit Turn(double miles)
        {
            const double angle = miles * (1 / MILES_PER_RADIAN);
            const double square = angle * angle;
            sine = angle * (1 + square * (-1.0 / 6 + square * (1.0 / 120)));
            cosine = 1 + square * (-0.5 + square * (1.0 / 24));
        }
    };

    Vector place;
    Vector heading;
    double miles = 0;

    void step(double length) { step(length, Turn(length)); }
    /// For a turn worked out beforehand.
    void step(double length, const Turn &turn)
    {
        *this = {place * turn.cosine + heading * turn.sine,
                 heading * turn.cosine - place * turn.sine, miles + length};
    }
};

/// How far a place is from the nearest point of the arc between `a` and `b`.
double milesOffArc(const Vector &place, const Vector &a, const Vector &b);

/// Where the arc from `a` to `b` crosses the one from `c` to `d`.
std::optional<Vector> crossing(const Vector &a, const Vector &b, const Vector &c, const Vector &d);

} // namespace brellix::routing
