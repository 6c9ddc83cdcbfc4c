#pragma once

#include "localdb/PortItem.h"
#include "map/GraphicsLayer.h"
#include "map/MapModel.h"

namespace brellix {

/// A port on the map.
struct PortRotationEntry
{
    PortItem port;
    MapPoint point;
    /// The port row that the marker stands for.
    qsizetype row = 0;
    bool isVia = false;

    bool operator==(const PortRotationEntry &) const = default;
};

/// The markers and numbered names of the rotation's ports. A row without a port, or with one that
/// the local port list lacks, has no marker, so the numbers count markers and not rows.
class PortMarkers
{
public:
    explicit PortMarkers(MapModel &map);

    const QList<PortRotationEntry> &portRotationArr() const { return m_portRotationArr; }

    void addPortMark(const PortItem &port, qsizetype row);
    /// Makes the markers match the rows.
    void redraw();
    /// Brings all ports into view; a single port is left where the user has put it.
    void zoomToGraphics();
    /// Brings the port that is drawn alone into view.
    void zoomToPort();

private:
    void draw(const PortRotationEntry &entry);

    MapModel &m_map;
    GraphicsLayer &m_portsLayer;
    QList<PortRotationEntry> m_portRotationArr;
};

} // namespace brellix
