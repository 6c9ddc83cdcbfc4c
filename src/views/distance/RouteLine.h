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
    void clear() { m_lineLayer.clear(); }

private:
    GraphicsLayer &m_lineLayer;
};

} // namespace brellix
