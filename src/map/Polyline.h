#pragma once

#include "map/Symbols.h"
#include "map/Viewport.h"

class QPainter;

namespace brellix {

/// A solid line. Its path may run on beyond longitude 180, and its width is in device pixels.
class Polyline
{
public:
    /// Points that are not valid are left out.
    Polyline(std::vector<MapPoint> path, LineSymbol symbol);

    const std::vector<MapPoint> &path() const { return m_path; }

    void paint(QPainter &painter, const Viewport &viewport) const;

private:
    std::vector<MapPoint> m_path;
    LineSymbol m_symbol;
};

} // namespace brellix
