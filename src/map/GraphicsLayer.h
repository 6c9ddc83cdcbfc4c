#pragma once

#include "map/Graphics.h"
#include "map/MapLayer.h"
#include "map/Polyline.h"

#include <deque>

namespace brellix {

/// Lines, markers over them and labels over those, on every copy of the world in view.
class GraphicsLayer final : public MapLayer
{
    Q_OBJECT

public:
    using MapLayer::MapLayer;

    // What these return lives until the layer is cleared.
    const Polyline &addLine(std::vector<MapPoint> path, LineSymbol symbol);
    Marker &addMarker(MapPoint point, MarkerSymbols symbols, QString tooltip = {});
    const Label &addLabel(MapPoint point, TextSymbol symbol);
    void clear();

    const std::deque<Polyline> &lines() const { return m_lines; }
    const std::deque<Marker> &markers() const { return m_markers; }
    const std::deque<Label> &labels() const { return m_labels; }

    /// The extent of the points of all graphics, the short way round; none for an empty layer.
    std::optional<Extent> extent() const;

    /// The topmost marker drawn at the position, if any.
    const Marker *markerAt(QPointF position, const Viewport &viewport) const;

    void prepare(const Viewport &viewport) override;
    void paint(QPainter &painter, const Viewport &viewport) const override;

private:
    struct PlacedPicture
    {
        QPoint topLeft;
        QImage picture;
    };

    std::deque<Polyline> m_lines;
    std::deque<Marker> m_markers;
    std::deque<Label> m_labels;
    std::vector<PlacedPicture> m_frame;
};

} // namespace brellix
