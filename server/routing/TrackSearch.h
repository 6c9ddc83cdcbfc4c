#pragma once

#include "routing/Frontier.h"
#include "routing/Track.h"

#include <memory>

namespace brellix::routing {

class ApproachCache;
class GraphSearch;

/// Finds the cheapest track between two places, still to be straightened, and then the cheapest
/// that also keeps out of one more gate. A search from the far end comes first and finds what the
/// rest of the way costs from the nodes near the cheapest track, so that the searches from this end
/// keep to those nodes that lie on a way that costs little more.
class TrackSearch
{
public:
    TrackSearch(const Vector &from, const Vector &to, const Waters &waters,
                const ApproachCache &cache);
    ~TrackSearch();

    /// Nothing if there is none.
    const std::optional<Track> &cheapest() const { return m_cheapest; }

    /// The cheapest track that keeps out of `gate` as well. Nothing if none costs less than
    /// `mostCost`.
    std::optional<Track> avoiding(std::size_t gate, double mostCost);

private:
    Frontier m_farFrontier;
    /// Used again by each search from this end.
    Frontier m_frontier;
    /// Null where an end lies in open sea, and each search is on its own.
    std::unique_ptr<GraphSearch> m_fromEnd;
    /// The search from the far end has taken every node that promised less.
    double m_reach = 0;
    std::optional<Track> m_cheapest;
    Waters m_waters;
    const ApproachCache &m_cache;
    Vector m_from;
    Vector m_to;
};

} // namespace brellix::routing
