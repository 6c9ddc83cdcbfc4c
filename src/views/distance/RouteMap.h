#pragma once

#include "views/distance/Basemaps.h"
#include "views/distance/MarkerMenus.h"
#include "views/distance/ResultBar.h"
#include "views/distance/RouteLine.h"

namespace brellix {

/// The voyage on the map. It sees to it that a line and figures show only for the ports that they
/// belong to. Drawn by RouteMapLayout.
class RouteMap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen owns it.")
    Q_PROPERTY(brellix::MapModel *myMap READ myMap CONSTANT)
    Q_PROPERTY(brellix::PickList *mapC READ mapC CONSTANT)
    Q_PROPERTY(brellix::PickList *infoWindow READ infoWindow CONSTANT)
    Q_PROPERTY(brellix::RoutePoints *routePoints READ routePoints CONSTANT)
    Q_PROPERTY(brellix::ResultBar *resultBar READ resultBar CONSTANT)

public:
    RouteMap();

    MapModel *myMap() { return &m_myMap; }
    PickList *mapC() { return &m_basemaps.mapC(); }
    PickList *infoWindow() { return &m_menus.infoWindow(); }
    RoutePoints *routePoints() { return &m_routePoints; }
    ResultBar *resultBar() { return &m_resultBar; }

    /// Appends the port to the rotation and brings it into view.
    void addPort(const PortItem &port);
    /// Shows the voyage anew: its ports and, where the stored legs fit them, route and figures.
    void loadPortData();
    /// Builds the schedule again, after a change of speed, and shows the outcome.
    void reschedule();

signals:
    void rotationEdited();

private:
    void takeRotationEdit();
    void takeExclusionsEdit();
    void takePortList();
    void redrawPorts();
    void withdrawRoute();
    void updateDraw();
    void zoomToChanges();

    MapModel m_myMap;
    // The layers lie in this order, from the bottom up.
    Basemaps m_basemaps{m_myMap};
    RouteLine m_line{m_myMap};
    RoutePoints m_routePoints{m_myMap};
    PortMarkers m_ports{m_myMap};
    MarkerMenus m_menus{m_myMap, m_ports, m_routePoints};
    ResultBar m_resultBar;

    /// What the map was last zoomed to: the ports, and the last route that was drawn.
    struct Zoomed
    {
        QList<PortRotationEntry> ports;
        QList<RouteLeg> route;

        bool operator==(const Zoomed &) const = default;
    };
    Zoomed m_zoomed;
};

} // namespace brellix
