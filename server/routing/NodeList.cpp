#include "routing/NodeList.h"

#include "routing/Spares.h"

#include <memory>

namespace brellix::routing::spareBlocks {
namespace {

struct Block
{
    std::unique_ptr<std::byte[]> start;
    std::size_t bytes;
};

/// Two for each of the threads that route at once, as the graph searches' bookkeeping.
Spares<Block, 16> kept;

} // namespace

void *take(std::size_t bytes)
{
    return kept
        .take([&](const Block &block) { return block.bytes == bytes; },
              [&] {
                  return std::make_unique<Block>(std::make_unique_for_overwrite<std::byte[]>(bytes),
                                                 bytes);
              })
        ->start.release();
}

void give(void *block, std::size_t bytes)
{
    kept.give(std::make_unique<Block>(std::unique_ptr<std::byte[]>(static_cast<std::byte *>(block)),
                                      bytes));
}

} // namespace brellix::routing::spareBlocks
