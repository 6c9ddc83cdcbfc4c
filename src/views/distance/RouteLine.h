#pragma once

#include "estimate/RouteLeg.h"
#include "map/GraphicsLayer.h"
#include "map/MapModel.h"

namespace brellix {

/// The line of the sea route on the map.
class RouteLine
{
public:
    explicit RouteLine(MapModel &map);

    /// Densifies the legs in place and draws them as one line, which runs on across longitude 180.
    void drawDistanceLine(QList<RouteLeg> &legs);
    void clear();

    /// The legs of the line on the map; none while there is no line.
    const QList<RouteLeg> &drawn() const { return m_drawn; }

private:
    GraphicsLayer &m_lineLayer;
    QList<RouteLeg> m_drawn;
};

} // namespace brellix
