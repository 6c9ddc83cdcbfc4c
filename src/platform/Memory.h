#pragma once

namespace brellix {

/// Has every block of 128 KiB or more mapped on its own, so that the system has it back as soon as
/// it is freed. Left to itself, the C library raises that bound to the largest block freed so far,
/// and from then on keeps pictures in its heaps: there the holes of the map tiles, decoded on other
/// threads and dropped by the hundred, are seldom given back.
void returnLargeBlocksAtOnce();

} // namespace brellix
