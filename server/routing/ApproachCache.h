#pragma once

#include "routing/Approaches.h"

#include <map>
#include <memory>
#include <mutex>

namespace brellix::routing {

/// The ways out of the harbours that legs have begun or ended at, for the same ports come up
/// again and again: those that the graph holds, and those found since. Any number of threads may
/// ask at once.
class ApproachCache
{
public:
    /// As `findApproaches`, but found only once for an end and the gates closed near it.
    std::shared_ptr<const Approaches> find(const Vector &end, const Vector &otherEnd,
                                           const Waters &waters) const;

private:
    /// What has been found for one end.
    struct Found
    {
        /// Those gates that could bar a way out: the ones that come near enough.
        GateSet nearby = 0;
        std::map<GateSet, std::shared_ptr<const Approaches>> byClosed;
    };

    /// As counted below, which leaves out the few per cent that the allocator adds. The ways out
    /// of a harbour take some 2.5 kB, so this holds those of some 3,000 ends that the graph does
    /// not know, or knows with other gates closed.
    static constexpr std::size_t MOST_BYTES = 8 << 20;

    mutable std::mutex m_mutex;
    mutable std::map<std::array<double, 3>, Found> m_harbours;
    mutable std::size_t m_bytes = 0;
};

} // namespace brellix::routing
