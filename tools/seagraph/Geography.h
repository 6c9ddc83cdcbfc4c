#pragma once

#include "routing/Chart.h"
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
    /// Whether both ends join open water or another channel, as a strait's do and a river's not.
    bool leadsThrough = false;
    /// Too shallow or narrow for the trade to pass through, so sailed only to a port on its way.
    bool isForSmallCraft = false;
    Line line;
};

/// Reefs, shoals, ice or the inshore zone of a traffic scheme.
struct FoulGround
{
    Shape outline;
    /// How far off it a ship keeps where she has room: less than off a coast where the outline
    /// already lies where ships pass, as a traffic lane's edge does.
    double clearance = SEA_ROOM;
};

/// What the sea graph is made from.
struct Geography
{
    Shape land;
    std::vector<FoulGround> foulGround;
    std::vector<Channel> channels;
    /// In the order of `SeaGraph::gates`.
    std::vector<Gate> gates;
    std::vector<RoutePoint> routePoints;

    /// Reads the land's shapefile and the tables of the data folder. Returns the error, if any.
    [[nodiscard]] QString read(const QString &landFile, const QString &dataFolder);
};

} // namespace brellix::routing
