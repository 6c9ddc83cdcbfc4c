/*
 * Turns requests to look somewhere into a viewport that keeps within the levels and the world. The
 * public methods alter a copy of the viewport or set the aim, then hand over to show(). That
 * applies the limits, stores the result and emits the signals. While an aim is set, show() derives
 * zoom and position from it; move() drops it.
 */
#include "map/Camera.h"

#include <algorithm>

namespace brellix {
namespace {

constexpr double POINT_ZOOM = 4;
// Room for the marker and the label of a point on the edge of an extent, in pixels at 240 dpi.
constexpr QMarginsF EXTENT_PADDING(16, 32, 16, 16);

QRectF areaForExtent(const Viewport &viewport)
{
    const QRectF area = viewport.uncovered().marginsRemoved(EXTENT_PADDING * viewport.scale);
    return area.isEmpty() ? viewport.uncovered() : area;
}

// The tighter of the two directions decides. A single point has no width or height, hence
// resolution 0 and the fixed zoom.
double fittingZoom(const Viewport &viewport, const Extent &extent)
{
    const QSizeF room = areaForExtent(viewport).size() / viewport.scale;
    const double resolution =
        std::max(extent.width() / room.width(), extent.height() / room.height());
    return resolution > 0 ? ZoomLevel::zoomAt(resolution) : POINT_ZOOM;
}

// Shifts the centre so that the point lies at the position. This holds for the viewport's present
// zoom, size and insets, so set those first.
void put(Viewport &viewport, MapPoint point, QPointF position)
{
    const MapPoint there = viewport.toMap(position);
    viewport.centre.x += point.x - there.x;
    viewport.centre.y += point.y - there.y;
}

// Map y grows northwards. The two corrections cannot undo each other, because allowedZoom() keeps
// the uncovered part no taller than the world. An x of 0.6 world widths becomes -0.4, the same
// place.
void keepOnTheWorld(Viewport &viewport)
{
    const QRectF area = viewport.uncovered();
    viewport.centre.y -= std::max(0.0, viewport.toMap(area.topLeft()).y - WORLD_SIZE / 2);
    viewport.centre.y -= std::min(0.0, viewport.toMap(area.bottomLeft()).y + WORLD_SIZE / 2);
    viewport.centre.x = std::remainder(viewport.centre.x, WORLD_SIZE);
}

} // namespace

Camera::Camera() : m_levels(standardLevels(0, 7))
{
    // From western Europe to the Far East.
    zoomTo(*Extent::around({MapPoint::fromDegrees(-10, -20), MapPoint::fromDegrees(140, 55)}));
}

int Camera::level() const
{
    return nearestLevel(m_levels, m_viewport.zoom).level;
}

void Camera::setLevels(const ZoomLevels &levels)
{
    // allowedZoom() takes the first and last level, so the list must never become empty.
    if (levels.isEmpty())
        return;
    m_levels = levels;
    show(m_viewport);
}

void Camera::setScale(double scale)
{
    Viewport next = m_viewport;
    next.scale = scale;
    show(next);
}

void Camera::setFrame(QSizeF size, QMarginsF insets)
{
    if (size.isEmpty())
        return;
    // Keeping the corner in place matters once the user has moved the map; before that, show()
    // positions the view by the aim.
    Viewport next = m_viewport;
    next.size = size;
    next.insets = insets;
    // What is on the screen stays where it is.
    put(next, m_viewport.toMap({}), {});
    show(next);
}

void Camera::zoomTo(MapPoint point)
{
    zoomTo(Extent{point.x, point.y, point.x, point.y});
}

void Camera::zoomTo(const Extent &extent)
{
    if (!extent.centre().isValid())
        return;
    m_aim = extent;
    show(m_viewport);
}

void Camera::move(QPointF from, QPointF to, double steps)
{
    m_aim.reset();
    Viewport next = m_viewport;
    // The zoom is limited before the point is put in place. Otherwise show() would cut it
    // afterwards, and the point would slip from under the finger at either limit.
    next.zoom = allowedZoom(next, next.zoom + steps);
    put(next, m_viewport.toMap(from), to);
    show(next);
}

void Camera::show(Viewport viewport)
{
    viewport.zoom = allowedZoom(viewport, m_aim ? fittingZoom(viewport, *m_aim) : viewport.zoom);
    if (m_aim)
        put(viewport, m_aim->centre(), areaForExtent(viewport).center());
    keepOnTheWorld(viewport);

    // Stored before the signals go out, so that whoever receives them reads the new viewport.
    const Viewport before = std::exchange(m_viewport, viewport);
    if (viewport != before)
        emit changed();
    if (viewport.zoom != before.zoom)
        emit zoomChanged();
}

double Camera::allowedZoom(const Viewport &viewport, double zoom) const
{
    // The zoom at which the world is just as tall as the uncovered part: four tile heights at 240
    // dpi give 2. It overrides even the deepest level.
    const double filling = std::log2(viewport.uncovered().height() / viewport.scale / TILE_SIZE);
    return std::max({std::min(zoom, m_levels.last().zoom()), m_levels.first().zoom(), filling});
}

} // namespace brellix
