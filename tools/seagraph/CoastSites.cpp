#include "seagraph/CoastSites.h"

#include "seagraph/Contours.h"

#include <algorithm>
#include <map>

namespace brellix::routing {
namespace {

/// Miles off the shore in narrow waters. A strait less than twice as wide needs a channel.
constexpr double NARROW_ROOM = 2;
constexpr double CONTOUR_TOLERANCE = 0.9;
constexpr double MILES_BETWEEN_OFFINGS = 20;

/// Whether water with full sea room lies just outside a place on the narrow contour, in which case
/// the ship goes there instead.
bool hasOpenWaterBeside(const Vector &place, const Chart &chart)
{
    constexpr int BEARINGS = 16;
    const Vector north = headingTo(place, NORTH_POLE);
    const Vector east = north.cross(place);
    for (int i = 0; i < BEARINGS; ++i) {
        const double angle = 2 * std::numbers::pi * i / BEARINGS;
        const Vector heading = north * std::cos(angle) + east * std::sin(angle);
        const Vector outside = advance(place, heading, SEA_ROOM - NARROW_ROOM + 0.5);
        if (chart.room(outside) >= SEA_ROOM && chart.cost(place, outside, LEAST_ROOM))
            return true;
    }
    return false;
}

/// Nothing where the contour bends into a bay, since no shortest route turns there.
std::optional<Site> turnAt(Site::Kind kind, const Vector &before, const Vector &place,
                           const Vector &after)
{
    const Vector in = headingTo(place, before) * -1;
    const Vector out = headingTo(place, after);
    const double turnToPort = std::atan2(in.cross(out).dot(place), in.dot(out));
    if (turnToPort <= 0)
        return std::nullopt;
    const double spread = turnToPort / 2;
    const Vector along = (in + out).unit();
    return Site{kind, place, along * std::sin(spread), along.cross(place) * std::cos(spread)};
}

class CoastSurvey
{
public:
    explicit CoastSurvey(const Chart &chart) : m_chart(chart) {}

    void add(Site::Kind kind, double room)
    {
        const auto isWanted = [&](const Vector &place) {
            return kind == Site::Kind::Headland || !hasOpenWaterBeside(place, m_chart);
        };
        for (const Contour &contour : traceContours(m_chart, room)) {
            const Contour turns = simplified(contour, CONTOUR_TOLERANCE);
            for (std::size_t i = 1; i < turns.size(); ++i) {
                const Vector &after = turns[i + 1 < turns.size() ? i + 1 : 1];
                const auto site = turnAt(kind, turns[i - 1], turns[i], after);
                if (site && isWanted(site->place))
                    sites.push_back(*site);
            }
            for (const Vector &place : contour) {
                if (!seesOffing(place) && isWanted(place)) {
                    sites.push_back({Site::Kind::Offing, place});
                    m_offings[boxOf(place)].push_back(place);
                }
            }
        }
    }

    std::vector<Site> sites;

private:
    /// Space is cut into cubes twice as wide as offings are apart, so that eight hold all near
    /// ones.
    using Box = std::array<int, 3>;
    static constexpr double BOX_SIZE = 2 * MILES_BETWEEN_OFFINGS / MILES_PER_RADIAN;

    static Box boxOf(const Vector &place)
    {
        const auto index = [](double value) { return int((value + 2) / BOX_SIZE); };
        return {index(place.x), index(place.y), index(place.z)};
    }

    bool seesOffing(const Vector &place) const
    {
        const auto isSeen = [&](const Vector &offing) {
            return m_chart.cost(place, offing, 0, MILES_BETWEEN_OFFINGS).has_value();
        };
        for (int corner = 0; corner < 8; ++corner) {
            const Vector shift{(corner & 1) - 0.5, (corner >> 1 & 1) - 0.5, (corner >> 2) - 0.5};
            const auto box = m_offings.find(boxOf(place + shift * BOX_SIZE));
            if (box != m_offings.end() && std::ranges::any_of(box->second, isSeen))
                return true;
        }
        return false;
    }

    const Chart &m_chart;
    std::map<Box, std::vector<Vector>> m_offings;
};

} // namespace

std::vector<Site> findCoastSites(const Chart &chart)
{
    CoastSurvey survey(chart);
    survey.add(Site::Kind::Headland, SEA_ROOM);
    survey.add(Site::Kind::Narrows, NARROW_ROOM);
    return std::move(survey.sites);
}

} // namespace brellix::routing
