#pragma once

#include "routing/RestOfWay.h"
#include "routing/Track.h"

#include <memory>
#include <span>
#include <vector>

namespace brellix::routing {
class ApproachCache;
}

namespace brellix::routing {

/// The cheapest track between two places, still to be straightened. Nothing if there is none
/// that costs less than `mostCost`. `restOfWay`, if known, comes from `findRestOfWay` with the
/// same places and cost, and no more gates closed.
std::optional<Track> findTrack(const Vector &from, const Vector &to, const Waters &waters,
                               const ApproachCache &cache,
                               double mostCost = std::numeric_limits<double>::infinity(),
                               const RestOfWay &restOfWay = {});

/// Whether `findTrack` may find a track that costs less than `mostCost`: false only where the
/// bounds at the ends already rule every one out, which takes no search.
bool mayFindTrack(const Vector &from, const Vector &to, const Waters &waters,
                  const ApproachCache &cache, double mostCost);

class TrackSearch;

/// The cheapest track between two places, as `findTrack` finds it, by a search that can then go
/// on past it.
class CheapestTrack
{
public:
    CheapestTrack(const Vector &from, const Vector &to, const Waters &waters,
                  const ApproachCache &cache);
    ~CheapestTrack();

    const std::optional<Track> &track() const { return m_track; }

    /// For each node, no more than the way there from `from` costs: exactly, but for the rounding
    /// to a float, where a track through it may cost less than `mostCost`, and infinity
    /// elsewhere. Empty where an end lies in open sea. It can be asked once.
    NodeList<float> wayThere(double mostCost);

private:
    std::unique_ptr<TrackSearch> m_search;
    std::optional<Track> m_track;
};

/// What the rest of the way from each node to `to` costs: exactly, but for the rounding to a
/// float, where a track from `from` through it may cost less than `mostCost`, and infinity
/// elsewhere. The searches for tracks that keep out of more than `waters` does, some of
/// `mayClose`, then look only at the nodes that such a track can pass, and at none where those
/// nodes no longer join the ends. `wayThere`, if not empty, comes from `CheapestTrack::wayThere`
/// with the same places, waters and cost; it spares this search the nodes that no such track can
/// pass. Knows nothing where an end lies in open sea.
RestOfWay findRestOfWay(const Vector &from, const Vector &to, const Waters &waters,
                        const ApproachCache &cache, double mostCost, GateSet mayClose,
                        std::span<const float> wayThere = {});

} // namespace brellix::routing
