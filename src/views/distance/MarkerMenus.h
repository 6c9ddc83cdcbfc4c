#pragma once

#include "estimate/PortObject.h"
#include "views/distance/InfoWindow.h"
#include "views/distance/PortMarkers.h"
#include "views/distance/RoutePoints.h"

namespace brellix {

/// In the order of the list from which the user chooses.
enum class PortMarkerAction { Delete, MoveUp, MoveDown, MoveTo };

/// What a tap on a port or on a route point offers, and what each choice does to the voyage.
class MarkerMenus : public QObject
{
    Q_OBJECT

public:
    MarkerMenus(MapModel &map, const PortMarkers &ports, RoutePoints &routePoints);

    InfoWindow &infoWindow() { return m_infoWindow; }

signals:
    void rotationEdited();

private:
    void mapClickhandler(QPointF tap);
    const PortRotationEntry *getClickedPort(QPointF tap) const;
    const RoutePointEntry *getClickedRoute(QPointF tap) const;
    bool isWithinReach(MapPoint point, QPointF tap) const;

    void offerActions(const PortRotationEntry &entry);
    void selectActionPosition(const PortRotationEntry &entry, PortMarkerAction action);
    void offerPortPositions(const PortRotationEntry &entry);

    void offerStates(const RoutePointEntry &entry);
    void selectRouteState(const PortObject &via, MapPoint point, RouteState state);
    void offerViaPositions(const PortObject &via, MapPoint point);
    void selectRoutePosition(const PortObject &via, int pickedRow);

    MapModel &m_map;
    const PortMarkers &m_ports;
    RoutePoints &m_routePoints;
    InfoWindow m_infoWindow;
};

} // namespace brellix
