#pragma once

#include <QList>
#include <QRectF>

#include <optional>

namespace brellix {

/// Finds each label of one frame a place beside its point, within an area and clear of the markers
/// and of the labels placed before it.
class LabelPlacer
{
public:
    explicit LabelPlacer(const QRectF &area) : m_area(area) {}

    /// Takes note of a round marker with this box.
    void avoidMarker(const QRectF &box);

    /// The box of a label whose middle would best stand `offset` above the point. None where it
    /// would be cut off or cross another label: it then shows once the user zooms in.
    std::optional<QRectF> place(QPointF point, QSizeF size, double offset);

private:
    QList<QRectF> candidates(QPointF point, QSizeF size, double offset) const;

    QRectF m_area;
    QList<QRectF> m_markers;
    QList<QRectF> m_labels;
};

} // namespace brellix
