#pragma once

#include "routing/Gate.h"
#include "routing/RoutePoint.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace brellix::routing {

struct SeaGraph;
class ApproachCache;

/// A port's position, or one of the router's own route points as a via point.
using LegEnd = std::variant<Position, const RoutePoint *>;

struct Waypoint
{
    Position position;                      ///< The longitude lies within -180 to 180.
    const RoutePoint *routePoint = nullptr; ///< Set where the leg passes, starts or ends at one.
};

struct Leg
{
    /// In sailing order and joined by great circles. The first and the last are the leg's ends.
    std::vector<Waypoint> points;
    double distance = 0; ///< Nautical miles.
};

/// Finds the shortest navigable route between two places. Any number of threads may ask at once.
class SeaRouter
{
public:
    /// Reads the sea graph from the service's data folder. Null, with the reason in `error`, when
    /// it is missing or damaged.
    static std::unique_ptr<const SeaRouter> load(const std::filesystem::path &folder,
                                                 std::string &error);
    explicit SeaRouter(SeaGraph &&graph);
    ~SeaRouter();

    std::span<const RoutePoint> routePoints() const;
    /// Null for an unknown id.
    const RoutePoint *findRoutePoint(std::string_view id) const;

    /// The passages and areas that exclusion codes close, for `route`. The codes are separated by
    /// commas; unknown ones are ignored.
    GateSet gatesClosedBy(std::string_view exclusions) const;

    /// Keeps out of the `closed` gates, except that a via point is open to its own leg. Nothing
    /// when no route exists.
    std::optional<Leg> route(const LegEnd &from, const LegEnd &to, GateSet closed) const;

private:
    std::unique_ptr<const SeaGraph> m_graph;
    std::unique_ptr<const ApproachCache> m_approaches;
};

} // namespace brellix::routing
