/*
 * Keeps lines, markers and labels, and lays their pictures out for one view at a time. prepare()
 * chooses the place of each marker and label picture and stores them in m_frame; paint() draws the
 * lines from their paths and then that frame. So prepare() has to run again after a change of
 * viewport or graphics, before paint() shows it. markerAt() works from the markers themselves and
 * not from the frame.
 */
#include "map/GraphicsLayer.h"

#include "map/LabelPlacer.h"

#include <QPainter>

namespace brellix {
namespace {

constexpr double LABEL_MARGIN = 4;

QRectF boxAround(QPointF middle, QSizeF size)
{
    return {middle - QPointF(size.width(), size.height()) / 2, size};
}

/// The positions of the point, one to a world copy, around which an area of this size is in view.
QList<QPointF> positionsInView(const Viewport &viewport, MapPoint point, QSizeF size)
{
    const QPointF position = viewport.nearestCopy(point, {});
    QList<QPointF> positions;
    for (const double shift : viewport.shiftsInView(boxAround(position, size)))
        positions.append(position + QPointF(shift, 0));
    return positions;
}

} // namespace

const Polyline &GraphicsLayer::addLine(std::vector<MapPoint> path, LineSymbol symbol)
{
    // Appending to a deque leaves references to its earlier elements valid, which callers rely on;
    // a vector would move them.
    m_lines.emplace_back(std::move(path), symbol);
    emit changed();
    return m_lines.back();
}

Marker &GraphicsLayer::addMarker(MapPoint point, MarkerSymbols symbols, QString tooltip)
{
    m_markers.emplace_back(*this, point, std::move(symbols), std::move(tooltip));
    emit changed();
    return m_markers.back();
}

const Label &GraphicsLayer::addLabel(MapPoint point, TextSymbol symbol)
{
    m_labels.emplace_back(point, std::move(symbol));
    emit changed();
    return m_labels.back();
}

void GraphicsLayer::clear()
{
    m_lines.clear();
    m_markers.clear();
    m_labels.clear();
    // m_frame still holds the old pictures until the next prepare().
    emit changed();
}

// Hidden markers count too.
std::optional<Extent> GraphicsLayer::extent() const
{
    std::vector<MapPoint> points;
    for (const Polyline &line : m_lines)
        std::ranges::copy(line.path(), std::back_inserter(points));
    std::ranges::transform(m_markers, std::back_inserter(points), &Marker::point);
    std::ranges::transform(m_labels, std::back_inserter(points), &Label::point);
    return Extent::around(std::move(points));
}

const Marker *GraphicsLayer::markerAt(QPointF position, const Viewport &viewport) const
{
    // Searches backwards, because later markers are drawn over earlier ones. The marker's copy
    // nearest to the position is tested, so any copy of the world responds, within a circle half
    // the picture's width in radius.
    const auto found =
        std::find_if(m_markers.rbegin(), m_markers.rend(), [&](const Marker &marker) {
            const QLineF reach(position, viewport.nearestCopy(marker.point(), position));
            return marker.isVisible()
                   && reach.length() <= marker.picture(viewport.scale).width() / 2.0;
        });
    return found == m_markers.rend() ? nullptr : &*found;
}

void GraphicsLayer::prepare(const Viewport &viewport)
{
    m_frame.clear();
    LabelPlacer placer(viewport.uncovered() - (QMarginsF() + LABEL_MARGIN * viewport.scale));

    // All markers are noted before the first label is placed, so that labels can keep clear of
    // every one in view.
    for (const Marker &marker : m_markers) {
        if (!marker.isVisible())
            continue;
        const QImage &picture = marker.picture(viewport.scale);
        for (const QPointF position : positionsInView(viewport, marker.point(), picture.size())) {
            const QRectF box = boxAround(position, picture.size());
            placer.avoidMarker(box);
            m_frame.push_back({box.topLeft().toPoint(), picture});
        }
    }

    // Earlier labels take their places first; a later one that finds none is left out of this
    // frame.
    for (const Label &label : m_labels) {
        const QImage &picture = label.picture(viewport.scale);
        const double offset = label.symbol().offset * viewport.scale;
        // The label may stand above or below its point, so the area reaches both ways. A picture
        // 20 high with an offset of 15 needs 50, or 25 to each side.
        const QSizeF reach(picture.width(), picture.height() + 2 * offset);
        for (const QPointF position : positionsInView(viewport, label.point(), reach)) {
            if (const auto box = placer.place(position, picture.size(), offset))
                m_frame.push_back({box->topLeft().toPoint(), picture});
        }
    }
}

void GraphicsLayer::paint(QPainter &painter, const Viewport &viewport) const
{
    for (const Polyline &line : m_lines)
        line.paint(painter, viewport);
    for (const auto &[topLeft, picture] : m_frame)
        painter.drawImage(topLeft, picture);
}

} // namespace brellix
