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

/// What a walk along an arc makes of a place with that much room.
struct Footing
{
    double room;
    double stride;
    double surcharge; ///< On each mile.
    Walk::Turn turn;  ///< Of a stride.

    explicit Footing(double room = 0)
        : room(room),
          stride(routing::stride(room)),
          surcharge(Chart::costOfMile(room) - 1),
          turn(stride)
    {}
};

/// Those of the cells held by code, worked out once.
const auto FOOTING_OF_CODE = [] {
    std::array<Footing, 256> footings;
    for (int code = 0; code < 256; ++code)
        footings[code] = Footing(code * Chart::MILES_PER_CODE);
    return footings;
}();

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
    return walkAlong(from, to, milesBetween(from, to), leastRoom, budget).within(budget);
}

std::optional<double> Chart::recalledCost(const Vector &from, const Vector &to, double leastRoom,
                                          double budget) const
{
    // An arc longer than the budget is over it before its first step, and takes no place in memory.
    const double length = milesBetween(from, to);
    if (length > budget)
        return std::nullopt;
    if (const auto known = arcCosts.find(from, to, leastRoom); known && known->answers(budget))
        return known->within(budget);
    const ArcWalk walked = walkAlong(from, to, length, leastRoom, budget);
    arcCosts.remember(from, to, leastRoom, walked);
    return walked.within(budget);
}

ArcWalk Chart::walkAlong(const Vector &from, const Vector &to, double length, double leastRoom,
                         double budget) const
{
    double total = length;
    Walk walk{from, headingTo(from, to)};
    while (walk.miles < length && total <= budget) {
        const std::int32_t reading = readingOf(Cell::at(walk.place));
        const Footing here = reading >= 0 ? Footing(reading) : FOOTING_OF_CODE[-1 - reading];
        if (here.room < leastRoom)
            return {ArcWalk::AGROUND};
        total += std::min(here.stride, length - walk.miles) * here.surcharge;
        walk.step(here.stride, here.turn);
    }
    return {walk.miles < length ? ArcWalk::OVER_BUDGET : ArcWalk::DONE, total};
}

} // namespace brellix::routing
