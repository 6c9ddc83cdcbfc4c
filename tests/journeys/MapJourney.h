#pragma once

#include "support/VoyageSteps.h"
#include "voyage/DataUtils.h"

namespace brellix::test {

/// A user who also reads the map and taps its markers.
class MapJourney : public Journey
{
public:
    using Journey::Journey;

    MapModel &map() { return *routeMap().myMap(); }
    /// The numbered names of the ports on the map.
    QStringList portLabels();
    /// Empty while no route is drawn.
    std::vector<MapPoint> line();
    /// The distance and the sea days of the result bar; empty while that is hidden.
    QStringList figures();
    const RoutePointEntry &routePoint(const QString &name);

    /// Where a point of the map is in the window.
    QPoint positionOf(MapPoint point);
    /// Taps the marker of the port with this number, then the entry with this text key.
    void choosePortAction(int number, const QString &key);
    /// Taps the route point, then the entry with this text key.
    void chooseRouteState(const QString &name, const QString &key);

    /// Waits for the tiles first.
    void photograph(const QString &name);

private:
    RouteMap &routeMap();
    const GraphicsLayer &layer(const QString &id);
};

/// The names of the rotation's rows, without their countries.
QStringList rotation();

} // namespace brellix::test
