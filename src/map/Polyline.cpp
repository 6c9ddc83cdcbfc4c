/*
 * Draws a path by projecting it to the screen, thinning it, and stroking the pieces near the view
 * once for each world copy in sight. The thinned points are reused for each copy, shifted
 * sideways. Clipping comes after the shift, as each copy meets the view elsewhere.
 */
#include "map/Polyline.h"

#include <QPainter>
#include <QPainterPath>

namespace brellix {
namespace {

/// The path on the screen, without the points that are too close together to be told apart.
QPolygonF project(const std::vector<MapPoint> &path, const Viewport &viewport)
{
    constexpr double LEAST_STEP = 2;

    QPolygonF positions;
    for (const MapPoint &point : path) {
        const QPointF position = viewport.toScreen(point);
        // Measured from the last point kept, so small steps add up. The end of the path is kept
        // however close it is.
        if (positions.isEmpty() || &point == &path.back()
            || (position - positions.last()).manhattanLength() >= LEAST_STEP)
            positions.append(position);
    }
    return positions;
}

/// The piece of the segment within the area. At a deep zoom a whole segment is millions of pixels
/// long, more than a painter can stroke.
std::optional<QLineF> clip(const QLineF &segment, const QRectF &area)
{
    // Shares of the segment's length: from x = -100 to 300 in an area from 0 to 200, it enters at
    // 0.25 and leaves at 0.75.
    double enters = 0;
    double leaves = 1;
    const auto keepBetween = [&](double low, double high, double start, double run) {
        if (run == 0)
            return low <= start && start <= high;
        // A negative run swaps the two. The braces make minmax return values, not references to
        // temporaries.
        const auto [first, last] = std::minmax({(low - start) / run, (high - start) / run});
        enters = std::max(enters, first);
        leaves = std::min(leaves, last);
        return enters <= leaves;
    };
    if (!keepBetween(area.left(), area.right(), segment.x1(), segment.dx())
        || !keepBetween(area.top(), area.bottom(), segment.y1(), segment.dy()))
        return std::nullopt;
    return QLineF(segment.pointAt(enters), segment.pointAt(leaves));
}

QPainterPath piecesWithin(const QPolygonF &positions, const QRectF &area)
{
    QPainterPath pieces;
    for (qsizetype i = 1; i < positions.size(); ++i) {
        const auto piece = clip({positions[i - 1], positions[i]}, area);
        if (!piece)
            continue;
        // If the previous point was inside, the path already ends there, and going on from it
        // keeps the join.
        if (pieces.isEmpty() || !area.contains(positions[i - 1]))
            pieces.moveTo(piece->p1());
        pieces.lineTo(piece->p2());
    }
    return pieces;
}

} // namespace

Polyline::Polyline(std::vector<MapPoint> path, LineSymbol symbol)
    : m_path(std::move(path)), m_symbol(symbol)
{
    std::erase_if(m_path, [](MapPoint point) { return !point.isValid(); });
}

void Polyline::paint(QPainter &painter, const Viewport &viewport) const
{
    const QPolygonF positions = project(m_path, viewport);
    // Cut ends fall a full line width outside the view, out of sight.
    const QRectF area = viewport.rect() + (QMarginsF() + m_symbol.width);
    const QPen pen(m_symbol.colour, m_symbol.width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);

    painter.setRenderHint(QPainter::Antialiasing);
    for (const double shift : viewport.shiftsInView(positions.boundingRect()))
        painter.strokePath(piecesWithin(positions.translated(shift, 0), area), pen);
}

} // namespace brellix
