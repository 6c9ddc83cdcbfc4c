/*
 * Draws a marker and a numbered name for each row whose port is found in the local list.
 * m_portRotationArr and the graphics layer are filled together in draw and emptied together in
 * redraw, so the array tells what is on the map, and the zoom methods and the tap handling can
 * rely on it.
 */
#include "views/distance/PortMarkers.h"

#include "localdb/PortDbService.h"
#include "views/VoyageTexts.h"
#include "views/distance/MapSymbols.h"
#include "voyage/DataUtils.h"

#include <algorithm>

namespace brellix {
namespace {

constexpr double ZOOM_MARGIN = 1.2;

// The pointer leads into the service's own list, so it is for use at once; entryOf copies the
// port.
const PortItem *getPortInfoByID(const QString &portID)
{
    const QList<PortItem> &ports = PortDbService::getInstance().portArr();
    const auto port = std::ranges::find(ports, portID, &PortItem::data);
    return port == ports.end() ? nullptr : &*port;
}

PortRotationEntry entryOf(const PortItem &port, qsizetype row)
{
    // Reads the row from the open estimate, so the port must be in the rotation before its marker
    // is added.
    return {.port = port,
            .point = MapPoint::fromDegrees(port.lon, port.lat),
            .row = row,
            .isVia = openEstimate().pData[row].isViaPoint()};
}

} // namespace

PortMarkers::PortMarkers(MapModel &map)
    : m_map(map), m_portsLayer(map.addLayer<GraphicsLayer>("portsLayer"))
{}

void PortMarkers::addPortMark(const PortItem &port, qsizetype row)
{
    draw(entryOf(port, row));
}

void PortMarkers::redraw()
{
    QList<PortRotationEntry> entries;
    const QList<PortObject> &rows = openEstimate().pData;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // The entry keeps the true row number even where rows are skipped. If row 1 of three has
        // no port, the markers stand for rows 0 and 2 but are numbered 1 and 2.
        if (const PortItem *port = getPortInfoByID(rows[row].PortID))
            entries.append(entryOf(*port, row));
    }
    // Rendering the names again would take several frames.
    if (entries == m_portRotationArr)
        return;

    m_portsLayer.clear();
    m_portRotationArr.clear();
    for (const PortRotationEntry &entry : entries)
        draw(entry);
}

void PortMarkers::zoomToGraphics()
{
    if (m_portRotationArr.size() < 2)
        return;
    // The layer may have no extent, and then the camera stays put.
    if (const auto extent = m_portsLayer.extent())
        m_map.camera().zoomTo(extent->expanded(ZOOM_MARGIN));
}

void PortMarkers::zoomToPort()
{
    if (m_portRotationArr.size() == 1)
        m_map.camera().zoomTo(m_portRotationArr.first().point);
}

void PortMarkers::draw(const PortRotationEntry &entry)
{
    m_portRotationArr.append(entry);
    const QString &label = entry.port.label;
    m_portsLayer.addMarker(entry.point, entry.isVia ? MapSymbols::via() : MapSymbols::port(),
                           label);
    // Counted after the append above, so the first marker reads (1).
    const QString number = QString("(%1) ").arg(m_portRotationArr.size());
    const QString name = VoyageTexts::shortPortName(label);
    m_portsLayer.addLabel(entry.point, MapSymbols::portName(number + name));
}

} // namespace brellix
