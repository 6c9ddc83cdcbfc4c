#pragma once

#include "map/Viewport.h"
#include "map/ZoomLevel.h"

#include <QObject>

namespace brellix {

/// Where the map looks. It zooms freely between its coarsest and its deepest level, runs on round
/// the world, and never shows anything above or below it.
class Camera : public QObject
{
    Q_OBJECT

public:
    Camera();

    const Viewport &viewport() const { return m_viewport; }
    /// The number of the level nearest to the present zoom.
    int level() const;

    const ZoomLevels &levels() const { return m_levels; }
    /// An empty list, which is what a layer has before it has loaded, changes nothing.
    void setLevels(const ZoomLevels &levels);

    /// Device pixels to a pixel at 240 dpi.
    void setScale(double scale);
    /// An empty size changes nothing.
    void setFrame(QSizeF size, QMarginsF insets);

    // Both take effect at once. Until the user moves the map, what was asked for is kept in the
    // uncovered part of the view through every change of frame or levels.
    void zoomTo(MapPoint point);
    void zoomTo(const Extent &extent);

    /// The user's move: what lay at `from` comes to lie at `to`, `steps` of zoom closer.
    void move(QPointF from, QPointF to, double steps = 0);

signals:
    void changed();
    void zoomChanged();

private:
    void show(Viewport viewport);
    double allowedZoom(const Viewport &viewport, double zoom) const;

    Viewport m_viewport;
    ZoomLevels m_levels;
    std::optional<Extent> m_aim;
};

} // namespace brellix
