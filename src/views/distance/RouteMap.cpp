#include "views/distance/RouteMap.h"

#include "localdb/PortDbService.h"
#include "session/GClient.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

/// The knots of a new leg, unless the schedule gives all legs one speed.
constexpr double NEW_PORT_SPEED = 12;

} // namespace

RouteMap::RouteMap() : m_myMap(GClient::getInstance().dpiRate())
{
    connect(&m_menus, &MarkerMenus::rotationEdited, this, &RouteMap::takeRotationEdit);
    connect(&m_routePoints, &RoutePoints::exclusionsEdited, this, &RouteMap::takeExclusionsEdit);
    connect(&PortDbService::getInstance(), &PortDbService::portArrChanged, this,
            &RouteMap::takePortList);
    connect(&voyage(), &DataUtils::needReDrawChanged, this, &RouteMap::updateDraw);
    connect(&voyage(), &DataUtils::emptyRowsDropped, this, &RouteMap::redrawPorts);
}

void RouteMap::addPort(const PortItem &port)
{
    const qsizetype row = openEstimate().pData.size();
    voyage().appendPort(
        {.PortID = port.data, .PortName = port.label, .Speed = row > 0 ? NEW_PORT_SPEED : 0});
    if (row > 0)
        voyage().portChanged = true;

    withdrawRoute();
    m_ports.addPortMark(port, row);
    if (m_ports.portRotationArr().size() == 1) {
        m_ports.zoomToPort();
        m_zoomed = {.ports = m_ports.portRotationArr()};
    } else {
        zoomToChanges();
    }
    m_routePoints.followVoyage();
    emit rotationEdited();
}

void RouteMap::loadPortData()
{
    // The default exclusions may have changed in the settings meanwhile.
    m_routePoints.storeExclusions();
    withdrawRoute();
    redrawPorts();

    if (voyage().legsFitRows()) {
        voyage().portChanged = false;
        voyage().buildPortResult();
    } else {
        zoomToChanges();
        m_resultBar.updateResult();
    }
}

void RouteMap::reschedule()
{
    // A schedule that can be built is drawn through needReDraw.
    voyage().buildPortResult();
    if (!voyage().legsFitRows())
        m_resultBar.updateResult();
}

void RouteMap::takeRotationEdit()
{
    voyage().portChanged = true;
    withdrawRoute();
    redrawPorts();
    emit rotationEdited();
}

// As the legs follow a changed rotation only after Calculate, so do they follow changed exclusions;
// a change that is undone lets them fit again.
void RouteMap::takeExclusionsEdit()
{
    if (voyage().legsFitRows()) {
        voyage().buildPortResult();
        return;
    }
    m_line.clear();
    m_resultBar.refresh();
}

void RouteMap::takePortList()
{
    const qsizetype shown = m_ports.portRotationArr().size();
    m_ports.redraw();
    if (m_ports.portRotationArr().size() > shown)
        zoomToChanges();
}

void RouteMap::redrawPorts()
{
    // Its choices name rows by their place.
    m_menus.infoWindow().close();
    m_ports.redraw();
    m_routePoints.followVoyage();
}

void RouteMap::withdrawRoute()
{
    m_line.clear();
    m_resultBar.hide();
}

void RouteMap::updateDraw()
{
    if (!voyage().needReDraw() || voyage().isCalculating())
        return;
    // Another tab may have edited the rows.
    redrawPorts();
    m_line.drawDistanceLine(voyage().routePoints);
    zoomToChanges();
    voyage().setNeedReDraw(false);
    m_resultBar.updateResult();
}

// A return to the map, a schedule built again for another speed or a route taken off it must not
// undo the user's own pan and zoom: only new ports or a new route are brought into view.
void RouteMap::zoomToChanges()
{
    Zoomed shown{.ports = m_ports.portRotationArr(), .route = m_line.drawn()};
    if (shown.route.isEmpty())
        shown.route = m_zoomed.route;
    if (shown == m_zoomed)
        return;
    m_zoomed = std::move(shown);
    m_ports.zoomToGraphics();
}

} // namespace brellix
