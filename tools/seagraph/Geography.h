#pragma once

#include "routing/Gate.h"
#include "routing/RoutePoint.h"

#include <QString>

namespace brellix::routing {

using Line = std::vector<Position>;
/// Outlines that do not cross; one within another is a hole in it. Each ends where it began.
using Shape = std::vector<Line>;

/// A canal, river or narrow strait, or a lane through a restricted area.
struct Channel
{
    QString name;
    /// The code of the areas that this lane may cross while they are closed, or empty.
    std::string laneOf;
    Line line;
};

/// What the sea graph is made from.
struct Geography
{
    Shape land;
    /// Reefs, shoals and ice.
    std::vector<Shape> foulGround;
    std::vector<Channel> channels;
    /// In the order of `SeaGraph::gates`.
    std::vector<Gate> gates;
    std::vector<RoutePoint> routePoints;

    /// Reads the land's shapefile and the tables of the data folder. Returns the error, if any.
    [[nodiscard]] QString read(const QString &landFile, const QString &dataFolder);
};

} // namespace brellix::routing
