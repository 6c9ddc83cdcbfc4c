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
    connect(&DataUtils::getInstance(), &DataUtils::needReDrawChanged, this, &RouteMap::updateDraw);
    connect(&DataUtils::getInstance(), &DataUtils::emptyRowsDropped, this, &RouteMap::redrawPorts);
}

void RouteMap::addPort(const PortItem &port)
{
    DataUtils &data = DataUtils::getInstance();
    const qsizetype row = data.estiInputData.pData.size();
    data.appendPort(
        {.PortID = port.data, .PortName = port.label, .Speed = row > 0 ? NEW_PORT_SPEED : 0});
    if (row > 0)
        data.portChanged = true;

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

    DataUtils &data = DataUtils::getInstance();
    if (data.legsFitRows()) {
        data.portChanged = false;
        data.buildPortResult();
    } else {
        m_ports.zoomToGraphics();
        m_resultBar.updateResult();
    }
}

void RouteMap::reschedule()
{
    DataUtils &data = DataUtils::getInstance();
    // A schedule that can be built is drawn through needReDraw.
    data.buildPortResult();
    if (!data.legsFitRows())
        m_resultBar.updateResult();
}

void RouteMap::takeRotationEdit()
{
    DataUtils::getInstance().portChanged = true;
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
    DataUtils &data = DataUtils::getInstance();
    if (!data.needReDraw() || data.isCalculating)
        return;
    // Another tab may have edited the rows.
    redrawPorts();
    m_line.drawDistanceLine(data.routePoints);
    m_ports.zoomToGraphics();
    data.setNeedReDraw(false);
    m_resultBar.updateResult();
}

} // namespace brellix
