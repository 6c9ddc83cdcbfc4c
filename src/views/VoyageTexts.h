#pragma once

#include "estimate/PortObject.h"

/// What the map and the sections write alike.
namespace brellix::VoyageTexts {

/// The figure, or a dash while the stored legs are not those of the rows.
QString ifScheduled(const QString &figure);

/// How a list names a row of the rotation, which may have no port yet.
QString nameOf(const PortObject &row);

/// A port's label without its country code.
QString shortPortName(const QString &label);

} // namespace brellix::VoyageTexts
