#include "routing/NodeList.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace brellix::routing::spareBlocks {
namespace {

/// Two for each of the threads that route at once, as the graph searches' bookkeeping.
constexpr std::size_t MOST_KEPT = 16;

struct Block
{
    void *start;
    std::size_t bytes;
};

struct Kept
{
    // So that giving one back never allocates.
    Kept() { blocks.reserve(MOST_KEPT); }
    ~Kept()
    {
        for (const Block &block : blocks)
            ::operator delete(block.start);
    }
    Kept(const Kept &) = delete;
    Kept &operator=(const Kept &) = delete;

    std::mutex mutex;
    std::vector<Block> blocks;
};

Kept &kept()
{
    static Kept kept;
    return kept;
}

} // namespace

void *take(std::size_t bytes)
{
    {
        Kept &spares = kept();
        const std::scoped_lock lock(spares.mutex);
        const auto found = std::ranges::find(spares.blocks, bytes, &Block::bytes);
        if (found != spares.blocks.end()) {
            void *start = found->start;
            spares.blocks.erase(found);
            return start;
        }
    }
    return ::operator new(bytes);
}

void give(void *block, std::size_t bytes)
{
    {
        Kept &spares = kept();
        const std::scoped_lock lock(spares.mutex);
        if (spares.blocks.size() < MOST_KEPT) {
            spares.blocks.push_back({block, bytes});
            return;
        }
    }
    ::operator delete(block);
}

} // namespace brellix::routing::spareBlocks
