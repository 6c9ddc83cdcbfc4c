#include "views/distance/PortMarkers.h"

#include "localdb/PortDbService.h"
#include "views/distance/MapSymbols.h"
#include "voyage/DataUtils.h"

#include <algorithm>

namespace brellix {
namespace {

constexpr double ZOOM_MARGIN = 1.2;

const PortItem *getPortInfoByID(const QString &portID)
{
    const QList<PortItem> &ports = PortDbService::getInstance().portArr();
    const auto port = std::ranges::find(ports, portID, &PortItem::data);
    return port == ports.end() ? nullptr : &*port;
}

} // namespace

PortMarkers::PortMarkers(MapModel &map)
    : m_map(map), m_portsLayer(map.addLayer<GraphicsLayer>("portsLayer"))
{}

void PortMarkers::addPortMark(const PortItem &port, qsizetype row)
{
    const MapPoint point = MapPoint::fromDegrees(port.lon, port.lat);
    m_portRotationArr.append({.port = port, .point = point, .row = row});

    const bool isVia = DataUtils::getInstance().estiInputData.pData[row].isViaPoint();
    m_portsLayer.addMarker(point, isVia ? MapSymbols::via() : MapSymbols::port(), port.label);
    const QString number = QString("(%1) ").arg(m_portRotationArr.size());
    m_portsLayer.addLabel(point, MapSymbols::portName(number + shortPortName(port.label)));
}

void PortMarkers::redraw()
{
    m_portsLayer.clear();
    m_portRotationArr.clear();
    const QList<PortObject> &rows = DataUtils::getInstance().estiInputData.pData;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (const PortItem *port = getPortInfoByID(rows[row].PortID))
            addPortMark(*port, row);
    }
}

void PortMarkers::zoomToGraphics()
{
    if (const auto extent = m_portsLayer.extent())
        m_map.camera().zoomTo(extent->expanded(ZOOM_MARGIN));
}

QString shortPortName(const QString &label)
{
    return label.section(',', 0, 0);
}

} // namespace brellix
