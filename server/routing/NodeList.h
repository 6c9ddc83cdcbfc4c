#pragma once

#include <cstddef>
#include <vector>

namespace brellix::routing {

/// Keeps a few of the blocks that lists of one value per node gave back, for the next such lists.
/// A leg whose track takes a few passages fills and drops several of some 240 kB each. The C
/// library would give most of them back to the system at once, and then have each of their pages
/// faulted in again for the next leg: that took some 9 % of the router's time.
namespace spareBlocks {

/// A kept block of `bytes`, or else a new one. Any number of threads may ask at once.
void *take(std::size_t bytes);
void give(void *block, std::size_t bytes);

} // namespace spareBlocks

template <typename T>
struct SpareBlockAllocator
{
    using value_type = T;

    SpareBlockAllocator() = default;
    template <typename U>
    explicit SpareBlockAllocator(const SpareBlockAllocator<U> &)
    {}

    T *allocate(std::size_t count)
    {
        return static_cast<T *>(spareBlocks::take(count * sizeof(T)));
    }
    void deallocate(T *block, std::size_t count) { spareBlocks::give(block, count * sizeof(T)); }

    bool operator==(const SpareBlockAllocator &) const = default;
};

/// One value for each node of the graph, as a leg's searches note them.
template <typename T>
using NodeList = std::vector<T, SpareBlockAllocator<T>>;

} // namespace brellix::routing
