#pragma once

#include "seagraph/Geography.h"
#include "seagraph/Sightlines.h"

#include <QStringList>

namespace brellix::routing {

/// The sites along the coasts, the channels and the areas, and the edges between them.
class Network
{
public:
    Network(const Geography &geography, const Chart &chart);

    /// The names of the channels from which no ship could get to sea.
    QStringList landlockedChannels() const;

    /// The names of the through-channels that one of their ends does not join to open water or
    /// to another channel.
    QStringList deadEndedChannels() const;

    /// Gives the graph the part that is connected to the ocean.
    void copyInto(SeaGraph &graph) const;

private:
    /// The sites of one channel, in order.
    using Chain = std::vector<NodeIndex>;

    void addAreaCorners();
    Chain addSites(const Channel &channel);
    void link(NodeIndex a, NodeIndex b, const Channel &channel);
    void linkChannel(std::size_t index);
    void findOcean();
    bool joinsWater(std::size_t channel, NodeIndex end) const;

    const Geography &m_geography;
    std::vector<Site> m_sites;
    std::vector<Chain> m_chains;
    EdgeLists m_edges;
    std::vector<bool> m_reachesOcean;
};

} // namespace brellix::routing
