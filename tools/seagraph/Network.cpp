/*
 * Turns coasts, channels and restricted areas into one list of sites with edges between them, and
 * gives the part joined to the ocean to a `SeaGraph`. A site is known by its index in `m_sites`,
 * which the chains, `m_edges` and `m_reachesOcean` share, so no site may be added once the edges
 * are found. The constructor does all the building, and the reports on channels and `copyInto`
 * only read the result.
 */
#include "seagraph/Network.h"

#include "seagraph/CoastSites.h"

#include <algorithm>

namespace brellix::routing {
namespace {

using Kind = Site::Kind;

/// A channel has a node this often, so that a port on its bank finds one near by.
constexpr double MILES_BETWEEN_NODES = 2;
/// A channel that ends this close to another branches off it.
constexpr double BRANCH_MILES = 2;
/// Pilotage and slow steaming count against a channel, though less than uncharted narrows do.
constexpr double COST_OF_CHANNEL_MILE = 1.15;
/// Enough for a ship to go round unless that is several times as far, as it is to a port inside.
constexpr double COST_OF_SMALL_CRAFT_MILE = 4;
/// How far outside an area's corner a ship turns.
constexpr double MILES_OFF_AREA = 2;

} // namespace

// Keeps a reference to `geography`, which must outlive this object: the reports read the channels'
// names from it later.
Network::Network(const Geography &geography, const Chart &chart)
    : m_geography(geography), m_sites(findCoastSites(chart))
{
    addAreaCorners();
    for (const Channel &channel : geography.channels)
        m_chains.push_back(addSites(channel));
    // Has to come before the sightlines are sought, as they are found from the kinds that the
    // sites have by then.
    for (Site &site : m_sites) {
        if (site.kind == Kind::Junction && chart.room(site.place) < LEAST_ROOM)
            site.kind = Kind::Inland;
    }
    // Replaces all the edge lists, so the channels can add theirs only afterwards, and the ocean
    // can be traced only once both are in.
    m_edges = findSightlines(m_sites, chart, geography.gates);
    for (std::size_t i = 0; i < m_chains.size(); ++i)
        linkChannel(i);
    findOcean();
}

void Network::addAreaCorners()
{
    for (const Gate &gate : m_geography.gates) {
        // An area's line ends where it began, so its first point is left out and the last is
        // followed by point 1. A square has five points, and `i` runs from 1 to 4.
        for (std::size_t i = 1; gate.isArea() && i < gate.line.size(); ++i) {
            const Vector &corner = gate.line[i];
            const Vector &after = gate.line[i + 1 < gate.line.size() ? i + 1 : 1];
            // The headings to both neighbours add up to one that points between them, into the
            // area at an outward corner; the negative distance then leads away from it.
            const Vector inwards = headingTo(corner, gate.line[i - 1]) + headingTo(corner, after);
            m_sites.push_back({Kind::Junction, advance(corner, inwards.unit(), -MILES_OFF_AREA)});
        }
    }
}

Network::Chain Network::addSites(const Channel &channel)
{
    Chain chain;
    const auto add = [&](Kind kind, const Vector &place) {
        chain.push_back(NodeIndex(m_sites.size()));
        m_sites.push_back({kind, place});
    };
    add(Kind::Junction, toVector(channel.line.front()));
    for (const Position &position : std::span(channel.line).subspan(1)) {
        // A copy, since `add` may move the sites to new memory.
        const Vector from = m_sites.back().place;
        const Vector to = toVector(position);
        const double miles = milesBetween(from, to);
        // A stretch of 5 miles takes 3 steps, with nodes 1.67 and 3.33 miles along it. A lane
        // through an area has nodes only at the points of its line.
        const int steps = channel.laneOf.empty() ? int(std::ceil(miles / MILES_BETWEEN_NODES)) : 1;
        for (int step = 1; step < steps; ++step)
            add(Kind::Inland, advance(from, headingTo(from, to), miles * step / steps));
        add(Kind::Junction, to);
    }
    return chain;
}

void Network::link(NodeIndex a, NodeIndex b, const Channel &channel)
{
    const Vector &from = m_sites[a].place;
    const Vector &to = m_sites[b].place;
    // The area that a lane belongs to is left out of its edges' gates, so they stay open when that
    // area is closed.
    const GateSet binding = gatesWhere(
        m_geography.gates, [&](const Gate &gate) { return gate.code != channel.laneOf; });
    const GateSet gates = gatesMet(m_geography.gates, from, to, binding);
    const double costOfMile =
        channel.isForSmallCraft ? COST_OF_SMALL_CRAFT_MILE : COST_OF_CHANNEL_MILE;
    const auto cost = float(milesBetween(from, to) * costOfMile);
    // Both directions get the same cost and gates, which the search for landmarks relies on.
    m_edges[a].push_back({b, cost, gates});
    m_edges[b].push_back({a, cost, gates});
}

void Network::linkChannel(std::size_t index)
{
    const Channel &channel = m_geography.channels[index];
    const Chain &chain = m_chains[index];
    for (std::size_t i = 1; i < chain.size(); ++i)
        link(chain[i - 1], chain[i], channel);

    for (const NodeIndex end : {chain.front(), chain.back()}) {
        const auto milesTo = [&](NodeIndex site) {
            return milesBetween(m_sites[end].place, m_sites[site].place);
        };
        for (const Chain &other : m_chains) {
            // Any node of the other channel will do, not just its ends, so a branch can join
            // midway.
            const NodeIndex nearest = std::ranges::min(other, {}, milesTo);
            if (&other != &chain && milesTo(nearest) <= BRANCH_MILES)
                link(end, nearest, channel);
        }
    }
}

void Network::findOcean()
{
    const auto seen = [this](const Site &site) {
        return site.kind == Kind::Headland ? m_edges[&site - m_sites.data()].size() : 0;
    };
    // No headland of a lake sees as many others as the best of the ocean.
    std::vector waiting{NodeIndex(std::ranges::max_element(m_sites, {}, seen) - m_sites.begin())};
    m_reachesOcean.assign(m_sites.size(), false);
    // The starting site is marked once a neighbour's edge leads back to it.
    while (!waiting.empty()) {
        const NodeIndex site = waiting.back();
        waiting.pop_back();
        for (const Edge &edge : m_edges[site]) {
            if (!m_reachesOcean[edge.to]) {
                m_reachesOcean[edge.to] = true;
                waiting.push_back(edge.to);
            }
        }
    }
    // No edge leads to an offing, so the search above cannot mark one; it counts if any of its own
    // edges leads to a marked site.
    for (std::size_t i = 0; i < m_sites.size(); ++i) {
        if (m_sites[i].kind == Kind::Offing) {
            m_reachesOcean[i] = std::ranges::any_of(
                m_edges[i], [this](const Edge &edge) -> bool { return m_reachesOcean[edge.to]; });
        }
    }
}

bool Network::joinsWater(std::size_t channel, NodeIndex end) const
{
    // Besides the next point of its own line, an end sees the sea or another channel.
    return m_edges[end].size() > (m_chains[channel].size() > 1 ? 1 : 0);
}

QStringList Network::deadEndedChannels() const
{
    QStringList names;
    for (std::size_t i = 0; i < m_chains.size(); ++i) {
        if (m_geography.channels[i].leadsThrough
            && (!joinsWater(i, m_chains[i].front()) || !joinsWater(i, m_chains[i].back())))
            names.push_back(m_geography.channels[i].name);
    }
    return names;
}

QStringList Network::landlockedChannels() const
{
    QStringList names;
    for (std::size_t i = 0; i < m_chains.size(); ++i) {
        // One end answers for the whole channel, as its nodes are linked both ways.
        if (!m_reachesOcean[m_chains[i].front()])
            names.push_back(m_geography.channels[i].name);
    }
    return names;
}

void Network::copyInto(SeaGraph &graph) const
{
    // Numbers the nodes from 0, so `graph` must hold none yet.
    std::vector<NodeIndex> kept;
    for (NodeIndex site = 0; site < m_sites.size(); ++site) {
        if (m_reachesOcean[site])
            kept.push_back(site);
    }
    std::ranges::stable_sort(kept, {},
                             [this](NodeIndex i) { return Cell::at(m_sites[i].place).row; });
    std::vector<NodeIndex> nodeOf(m_sites.size());
    for (NodeIndex node = 0; node < kept.size(); ++node)
        nodeOf[kept[node]] = node;

    for (const NodeIndex index : kept) {
        const Site &site = m_sites[index];
        graph.nodesFromSouth.push_back(NodeIndex(graph.nodes.size()));
        graph.nodes.push_back({site.place, Cell::at(site.place), site.kind == Kind::Offing});
        graph.edgeStarts.push_back(std::uint32_t(graph.edges.size()));
        for (const Edge &edge : m_edges[index]) {
            // An offing may also have edges to sites that are left out, whose entry in `nodeOf`
            // means nothing.
            if (m_reachesOcean[edge.to])
                graph.edges.push_back({nodeOf[edge.to], edge.cost, edge.gates});
        }
    }
    // Closes the last node's range: nodes with 2, 0 and 3 edges give starts of 0, 2, 2 and 5.
    graph.edgeStarts.push_back(std::uint32_t(graph.edges.size()));
}

} // namespace brellix::routing
