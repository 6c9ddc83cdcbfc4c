#pragma once

#include "routing/Sphere.h"

namespace brellix::routing {

/// A node of the sea graph while its edges are being sought.
struct Site
{
    enum class Kind {
        Headland, ///< A turn at full sea room.
        Narrows,  ///< A turn where there is less.
        Junction, ///< A point of a channel that lies in open water, or a corner of an area.
        Offing,
        Inland, ///< Any other point of a channel, joined to its neighbours alone.
    };

    Kind kind;
    Vector place;
    /// A shortest route turns round a headland only on a course that grazes it. These two hold the
    /// range of such courses; left null, they allow every course.
    Vector along;
    Vector across;

    bool isTurn() const { return kind != Kind::Offing && kind != Kind::Inland; }

    bool allowsCourseTo(const Vector &other) const
    {
        // The leeway lets a route pass between the turns of narrow and of open water.
        constexpr double LEEWAY = 5 / MILES_PER_RADIAN;
        return std::abs(other.dot(across)) <= std::abs(other.dot(along)) + LEEWAY;
    }
};

} // namespace brellix::routing
