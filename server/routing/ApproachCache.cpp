#include "routing/ApproachCache.h"

namespace brellix::routing {

std::shared_ptr<const Approaches> ApproachCache::find(const Vector &end, const Vector &otherEnd,
                                                      const Waters &waters) const
{
    if (isInOpenSea(end, waters.graph.chart) || isWithinReach(end, otherEnd))
        return std::make_shared<const Approaches>(findApproaches(end, otherEnd, waters));

    const std::array<double, 3> key{end.x, end.y, end.z};
    std::optional<GateSet> nearby;
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto harbour = m_harbours.find(key); harbour != m_harbours.end()) {
            nearby = harbour->second.nearby;
            const auto found = harbour->second.byClosed.find(waters.closed & *nearby);
            if (found != harbour->second.byClosed.end())
                return found->second;
        }
    }
    if (!nearby)
        nearby = gatesWithinReach(end, waters.graph.gates);
    // The gates farther off cannot bar a way out, and are not worth testing each step against.
    const Waters near{waters.graph, waters.closed & *nearby};
    auto approaches = std::make_shared<const Approaches>(findApproaches(end, otherEnd, near));

    const std::size_t bytes = sizeof(decltype(m_harbours)::value_type)
                              + sizeof(decltype(Harbour::byClosed)::value_type) + sizeof(Approaches)
                              + approaches->toGraph.capacity() * sizeof(Approach)
                              + approaches->steps.capacity() * sizeof(Step);

    const std::scoped_lock lock(m_mutex);
    m_bytes += bytes;
    if (m_bytes > MOST_BYTES) {
        m_harbours.clear();
        m_bytes = bytes;
    }
    Harbour &harbour = m_harbours[key];
    harbour.nearby = *nearby;
    harbour.byClosed.emplace(waters.closed & *nearby, approaches);
    return approaches;
}

} // namespace brellix::routing
