#include "map/LabelPlacer.h"

#include <algorithm>

namespace brellix {
namespace {

double areaOf(const QRectF &box)
{
    return box.width() * box.height();
}

double overlap(const QRectF &box, const QList<QRectF> &others)
{
    double area = 0;
    for (const QRectF &other : others)
        area += areaOf(box & other);
    return area;
}

/// A label without the halo and the line spacing around it, which may lie over anything.
QRectF lettersOf(const QRectF &box)
{
    return box - (QMarginsF() + box.height() / 8);
}

} // namespace

void LabelPlacer::avoidMarker(const QRectF &box)
{
    m_markers.append(box - (QMarginsF() + box.width() / 8));
}

std::optional<QRectF> LabelPlacer::place(QPointF point, QSizeF size, double offset)
{
    // A label leaves the view together with its point.
    const bool mustBeInside = m_area.contains(point) && size.width() < m_area.width();
    QList<QRectF> boxes = candidates(point, size, offset);
    boxes.removeIf([&](const QRectF &box) {
        return (mustBeInside && !m_area.contains(lettersOf(box)))
               || overlap(lettersOf(box), m_labels) > 0;
    });
    if (boxes.isEmpty())
        return std::nullopt;

    const QRectF best = std::ranges::min(
        boxes, {}, [&](const QRectF &box) { return qRound(overlap(lettersOf(box), m_markers)); });
    m_labels.append(lettersOf(best));
    return best;
}

/// The places that a label may take, the best first: above, below, beside, at the corners.
QList<QRectF> LabelPlacer::candidates(QPointF point, QSizeF size, double offset) const
{
    const double width = size.width();
    const double gap = offset * 0.6;

    // Above or below its point a label slides along as far as it must to stay in the area.
    const double centred = std::min(point.x() - width / 2, m_area.right() - width);
    const double slid = std::clamp(std::max(centred, m_area.left()), point.x() - width, point.x());

    const auto boxAt = [&](double left, double below) {
        return QRectF(QPointF(left, point.y() + below - size.height() / 2), size);
    };
    return {boxAt(slid, -offset),
            boxAt(slid, offset),
            boxAt(point.x() + gap, 0),
            boxAt(point.x() - gap - width, 0),
            boxAt(point.x() - gap, -offset),
            boxAt(point.x() + gap - width, -offset),
            boxAt(point.x() - gap, offset),
            boxAt(point.x() + gap - width, offset)};
}

} // namespace brellix
