#pragma once

#include "routing/Track.h"

namespace brellix::routing {

struct Approaches
{
    /// Empty for a place far inland or on a water that no ship can reach.
    std::vector<Approach> toGraph;
    /// The way to the other end of the leg, when that is as near as the graph.
    std::optional<Track> toOtherEnd;
    /// Such an end may see any node of the graph. The search tries the nodes that it comes to
    /// by `sightline` rather than all of them here, so `toGraph` is empty.
    bool isInOpenSea = false;

    /// The ways to the nodes share most of their cells, so each cell is held once, and a way is
    /// laid out as a track only when a leg takes it. The first step stands for the end itself.
    Vector end;
    std::vector<Step> steps;

    /// From the end to the node, both included.
    Track trackOf(const Approach &approach, const SeaGraph &graph) const;
};

/// The straight way from an end in open sea to a place, if it costs no more than the budget.
std::optional<Track> sightline(const Vector &end, const Vector &place, const Waters &waters,
                               double budget = std::numeric_limits<double>::infinity());

/// Whether an end has so much room that it needs no way out of a harbour.
bool isInOpenSea(const Vector &end, const Chart &chart);

/// Whether the way out of a harbour at `end` can lead to `otherEnd` itself, which then needs a
/// search of its own.
bool isWithinReach(const Vector &end, const Vector &otherEnd);

/// The gates near enough to `end` to bar a way from there to the graph.
GateSet gatesWithinReach(const Vector &end, std::span<const Gate> gates);

/// Feels the way out of a harbour, cell by cell, to the nearest nodes in every direction.
Approaches findApproaches(const Vector &end, const Vector &otherEnd, const Waters &waters);

} // namespace brellix::routing
