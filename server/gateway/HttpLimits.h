#pragma once

#include <chrono>
#include <cstddef>

namespace brellix::server {

/// What one client may take of the HTTP service, so that a slow or idle one costs the others
/// nothing.
struct HttpLimits
{
    static constexpr size_t HEADER_BYTES = 16 * 1024;
    static constexpr size_t BODY_BYTES = 16 * 1024 * 1024;
    /// A body up to this size is always taken in. Larger ones, together, may take no more than
    /// the budget, and those from one address no more than its share.
    static constexpr size_t SMALL_BODY_BYTES = 64 * 1024;
    static constexpr size_t BODY_BUDGET = 32 * BODY_BYTES;
    static constexpr size_t BODY_BUDGET_PER_ADDRESS = 4 * BODY_BYTES;

    /// From a request's first byte to its last, headers and body together.
    std::chrono::seconds requestTime{30};
    /// How long an open connection may wait for its next request.
    std::chrono::seconds idleTime{5};
    int connectionsPerAddress = 64;
};

} // namespace brellix::server
