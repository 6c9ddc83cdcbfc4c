#include "seagraph/CoastSites.h"

#include "seagraph/Contours.h"

#include <algorithm>
#include <map>

namespace brellix::routing {
namespace {

/// Miles off the shore in narrow waters. A strait less than twice as wide needs a channel.
constexpr double NARROW_ROOM = 2;
constexpr double CONTOUR_TOLERANCE = 0.9;
constexpr double MILES_BETWEEN_OFFINGS = 24;

/// A bend of a contour round the land.
struct Bend
{
    Vector place;
    Vector in;
    Vector out;

    /// In radians. Negative in a bay, where no shortest route turns.
    double turnToPort() const { return std::atan2(in.cross(out).dot(place), in.dot(out)); }
    Vector along() const { return (in + out).unit(); }
    Vector seawards(const Vector &course) const { return course.cross(place); }

    Site toSite(Site::Kind kind, const Vector &where) const
    {
        const double spread = turnToPort() / 2;
        return {kind, where, along() * std::sin(spread), seawards(along()) * std::cos(spread)};
    }
};

std::vector<Bend> bendsRoundLand(const Contour &contour)
{
    const Contour points = simplified(contour, CONTOUR_TOLERANCE);
    std::vector<Bend> bends;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector &after = points[i + 1 < points.size() ? i + 1 : 1];
        const Bend bend{points[i], headingTo(points[i], points[i - 1]) * -1,
                        headingTo(points[i], after)};
        if (bend.turnToPort() > 0)
            bends.push_back(bend);
    }
    return bends;
}

/// Whether a ship on the narrow contour could stand out that way to more than full sea room.
bool opensTowards(const Vector &place, const Vector &heading, const Chart &chart)
{
    const Vector outside = advance(place, heading, SEA_ROOM + 1);
    return chart.room(outside) > SEA_ROOM + 1 && chart.cost(place, outside, LEAST_ROOM);
}

/// Moves a turn away from the land for as long as that gains room.
Vector inMidChannel(const Bend &bend, const Chart &chart)
{
    Vector best = bend.place;
    for (int miles = 1; miles < SEA_ROOM - NARROW_ROOM; ++miles) {
        const Vector place = advance(bend.place, bend.seawards(bend.along()), miles);
        if (chart.room(place) < chart.room(best) + 0.3)
            break;
        best = place;
    }
    return best;
}

class CoastSurvey
{
public:
    explicit CoastSurvey(const Chart &chart) : m_chart(chart) {}

    void addOpenWaters()
    {
        for (const Contour &contour : traceContours(m_chart, SEA_ROOM)) {
            for (const Bend &bend : bendsRoundLand(contour))
                sites.push_back(bend.toSite(Site::Kind::Headland, bend.place));
            addOffings(contour);
        }
    }

    /// Only where the sites of the open waters do not serve.
    void addNarrowWaters()
    {
        for (const Contour &contour : traceContours(m_chart, NARROW_ROOM)) {
            for (const Bend &bend : bendsRoundLand(contour)) {
                if (!opensTowards(bend.place, bend.seawards(bend.in), m_chart)
                    || !opensTowards(bend.place, bend.seawards(bend.out), m_chart))
                    sites.push_back(bend.toSite(Site::Kind::Narrows, inMidChannel(bend, m_chart)));
            }
            addOffings(contour);
        }
    }

    std::vector<Site> sites;

private:
    /// A cube of space twice as wide as offings are apart, so that eight hold all the near ones.
    using Box = std::array<int, 3>;
    static constexpr double BOX_SIZE = 2 * MILES_BETWEEN_OFFINGS / MILES_PER_RADIAN;

    static Box boxOf(const Vector &place)
    {
        const auto index = [](double value) { return int((value + 2) / BOX_SIZE); };
        return {index(place.x), index(place.y), index(place.z)};
    }

    void addOffings(const Contour &contour)
    {
        for (const Vector &place : contour) {
            if (!seesOffing(place)) {
                sites.push_back({Site::Kind::Offing, place});
                m_offings[boxOf(place)].push_back(place);
            }
        }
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
    survey.addOpenWaters();
    survey.addNarrowWaters();
    return std::move(survey.sites);
}

} // namespace brellix::routing
