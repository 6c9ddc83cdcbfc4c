#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace brellix::routing {

/// Calls `work` with every number below `count`, on all cores.
void inParallel(std::size_t count, auto work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread &thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
        });
    }
}

} // namespace brellix::routing
