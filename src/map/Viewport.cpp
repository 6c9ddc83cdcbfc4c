/*
 * Converts between map metres and screen pixels about the view's centre, and finds which copies of
 * the repeating world are in sight. Screen y grows downwards and map y northwards, so toMap and
 * toScreen flip it.
 */
#include "map/Viewport.h"

#include "map/ZoomLevel.h"

namespace brellix {

QRectF Viewport::uncovered() const
{
    const QRectF area = rect().marginsRemoved(insets);
    // Insets that leave nothing are ignored.
    return area.isEmpty() ? rect() : area;
}

double Viewport::resolution() const
{
    return ZoomLevel::resolutionAt(zoom) / scale;
}

MapPoint Viewport::toMap(QPointF position) const
{
    const QPointF metres = (position - rect().center()) * resolution();
    return {centre.x + metres.x(), centre.y - metres.y()};
}

QPointF Viewport::toScreen(MapPoint point) const
{
    return rect().center() + QPointF(point.x - centre.x, centre.y - point.y) / resolution();
}

QPointF Viewport::nearestCopy(MapPoint point, QPointF target) const
{
    const QPointF position = toScreen(point);
    // In a world 1000 pixels wide, x = 950 with target 100 gives -50.
    return {target.x() + std::remainder(position.x() - target.x(), worldPixels()), position.y()};
}

QList<double> Viewport::shiftsInView(const QRectF &area) const
{
    // No sound graphic spans this many worlds, and an unsound one must not hold up the frame.
    constexpr int MOST_COPIES = 32;

    QList<double> shifts;
    // Comparing edges also admits a flat line, and the negation turns away NaN.
    if (!(area.bottom() >= 0 && area.top() <= size.height()))
        return shifts;
    const double world = worldPixels();
    // The first shift that brings the right edge to 0 or beyond.
    for (double shift = std::ceil(-area.right() / world) * world;
         area.left() + shift <= size.width() && shifts.size() < MOST_COPIES; shift += world)
        shifts.append(shift);
    return shifts;
}

} // namespace brellix
