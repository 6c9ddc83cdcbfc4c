#pragma once

#include "routing/Chart.h"

#include <array>
#include <optional>

namespace brellix::routing {

/// How far the sea reaches from a place in each direction. It spares following most arcs, at the
/// price of those that thread a distant gap, which are as well sailed by way of its sides.
class Horizon
{
public:
    Horizon(const Vector &place, const Chart &chart)
        : m_place(place),
          m_north(headingTo(place, NORTH_POLE)),
          m_east(m_north.cross(place)),
          m_chart(chart)
    {}

    bool mayReach(const Vector &other)
    {
        const float bearing = roughAtan2(float(other.dot(m_east)), float(other.dot(m_north)));
        const int ray = int(bearing / RADIANS_PER_RAY + RAYS);
        return other.dot(m_place) >= std::min(cosineOfRange(ray), cosineOfRange(ray + 1));
    }

private:
    static constexpr int RAYS = 192;
    static constexpr double RADIANS_PER_RAY = 2 * std::numbers::pi / RAYS;
    static constexpr double LONGEST_ARC = 9000;

    double cosineOfRange(int ray)
    {
        std::optional<double> &known = m_cosines[ray % RAYS];
        if (!known) {
            const double angle = ray * RADIANS_PER_RAY;
            const double miles = range(m_north * std::cos(angle) + m_east * std::sin(angle));
            known = std::cos(miles / MILES_PER_RADIAN);
        }
        return *known;
    }

    /// Long strides, which step over islets, and a margin beyond the shore.
    double range(const Vector &heading) const
    {
        Walk walk{m_place, heading};
        while (walk.miles < LONGEST_ARC) {
            const double room = m_chart.room(walk.place);
            if (room < LEAST_ROOM / 2)
                break;
            walk.step(std::max({room, 3.0, walk.miles / 50}));
        }
        return walk.miles * 1.05 + 15;
    }

    Vector m_place;
    Vector m_north;
    Vector m_east;
    const Chart &m_chart;
    std::array<std::optional<double>, RAYS> m_cosines;
};

} // namespace brellix::routing
