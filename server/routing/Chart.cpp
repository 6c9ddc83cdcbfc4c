#include "routing/Chart.h"

#include <algorithm>

namespace brellix::routing {
namespace {

// Land is dear rather than barred, because many a quay lies inland of a coastline this coarse.
constexpr double COST_OF_LAND = 60;
// Dear enough for a ship to sail round a spit, which the chart shows as mere shoreline.
constexpr double COST_OF_FOUL_GROUND = 8;
constexpr double SURCHARGE_AT_SHORE = 0.8;

/// The longest step that can neither pass over land nor miss a stretch close to it.
double stride(double room)
{
    return std::max({0.4, room / 2, room - SEA_ROOM});
}

} // namespace

Position Cell::centre() const
{
    return {SOUTH + (row + 0.5) / 60, -180 + (wrappedColumn() + 0.5) / 60};
}

double Chart::costOfMile(double room)
{
    if (room >= SEA_ROOM)
        return 1;
    if (room <= FOUL * MILES_PER_CODE)
        return room == 0 ? COST_OF_LAND : COST_OF_FOUL_GROUND;
    const double nearness = 1 - room / SEA_ROOM;
    return 1 + SURCHARGE_AT_SHORE * nearness * nearness;
}

std::optional<double> Chart::cost(const Vector &from, const Vector &to, double leastRoom,
                                  double budget) const
{
    return walkAlong(from, to, leastRoom, budget).within(budget);
}

std::optional<double> Chart::recalledCost(const Vector &from, const Vector &to, double leastRoom,
                                          double budget) const
{
    // An arc longer than the budget is over it before its first step, and takes no place in memory.
    if (milesBetween(from, to) > budget)
        return std::nullopt;
    if (const auto known = arcCosts.find(from, to, leastRoom); known && known->answers(budget))
        return known->within(budget);
    const ArcWalk walked = walkAlong(from, to, leastRoom, budget);
    arcCosts.remember(from, to, leastRoom, walked);
    return walked.within(budget);
}

ArcWalk Chart::walkAlong(const Vector &from, const Vector &to, double leastRoom,
                         double budget) const
{
    const double length = milesBetween(from, to);
    double total = length;
    Walk walk{from, headingTo(from, to)};
    while (walk.miles < length && total <= budget) {
        const double here = room(walk.place);
        if (here < leastRoom)
            return {ArcWalk::AGROUND};
        const double step = stride(here);
        total += std::min(step, length - walk.miles) * (costOfMile(here) - 1);
        walk.step(step);
    }
    return {walk.miles < length ? ArcWalk::OVER_BUDGET : ArcWalk::DONE, total};
}

} // namespace brellix::routing
