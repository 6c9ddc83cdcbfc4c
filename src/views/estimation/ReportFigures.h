#pragma once

#include "estimate/EstimateResultObject.h"

#include <QVariantMap>

/// The figures of a result that the report shows, each known by the name of its label.
namespace brellix::ReportFigures {

/// The cards of the breakdown, each a list of rows with `name`, `captionKey` and `isTotal`.
QVariantList breakdown();

/// The text of every figure, the two above the breakdown included.
QVariantMap texts(const EstimateResultObject &result);

} // namespace brellix::ReportFigures
