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

    /// From a request's first byte to its last, headers and body together.
    std::chrono::seconds requestTime{30};
    /// How long an open connection may wait for its next request.
    std::chrono::seconds idleTime{5};
    int connectionsPerAddress = 64;
};

} // namespace brellix::server
