#include "platform/Memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brellix {

void returnLargeBlocksAtOnce()
{
#ifdef __GLIBC__
    // The default bound; setting it is what keeps it there.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

} // namespace brellix
