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
    m_ports.zoomToGraphics();
    m_routePoints.followVoyage();
    emit rotationEdited();
}

void RouteMap::loadPortData()
{
    withdrawRoute();
    redrawPorts();

    if (voyage().legsFitRows()) {
        voyage().portChanged = false;
        voyage().buildPortResult();
    } else {
        m_ports.zoomToGraphics();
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

void RouteMap::takePortList()
{
    const qsizetype shown = m_ports.portRotationArr().size();
    m_ports.redraw();
    if (m_ports.portRotationArr().size() > shown)
        m_ports.zoomToGraphics();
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
    if (!voyage().needReDraw() || voyage().isCalculating)
        return;
    // Another tab may have edited the rows.
    redrawPorts();
    m_line.drawDistanceLine(voyage().routePoints);
    m_ports.zoomToGraphics();
    voyage().setNeedReDraw(false);
    m_resultBar.updateResult();
}

} // namespace brellix
