#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace brellix {

/// A ring of a polygon or a stretch of a line; x is the longitude and y the latitude. An outer ring
/// runs clockwise and a hole the other way.
using ShapePart = QList<QPointF>;

/// Every part of every shape in the file; none when the file cannot be read.
std::optional<QList<ShapePart>> readShapeParts(const QString &shapefile);

} // namespace brellix
