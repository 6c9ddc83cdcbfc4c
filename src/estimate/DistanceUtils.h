#pragma once

#include "estimate/RouteLeg.h"

namespace brellix::DistanceUtils {

/// A map joins two points by a straight line, but a ship sails the great circle. This adds points
/// on the great circle of every segment, one to a degree of longitude, and one where the segment
/// crosses longitude 0 or 180. The given points stay, and so do the runs that an earlier call
/// added.
QList<RouteLeg> &reBuildLinePoint(QList<RouteLeg> &legs);

} // namespace brellix::DistanceUtils
