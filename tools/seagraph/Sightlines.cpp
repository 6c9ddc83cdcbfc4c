#include "seagraph/Sightlines.h"

#include "routing/Horizon.h"
#include "seagraph/Parallel.h"

namespace brellix::routing {
namespace {

using Kind = Site::Kind;

/// Near neighbours are joined on any course: the way out of an inlet grazes no headland.
bool couldFollow(const Site &a, const Site &b)
{
    constexpr double NEAR = 25 / MILES_PER_RADIAN;
    // Without branches, which would be mispredicted a billion times.
    return (a.allowsCourseTo(b.place) & b.allowsCourseTo(a.place))
           | (a.place.dot(b.place) > 1 - NEAR * NEAR / 2);
}

/// An arc between two headlands that comes close to a third is better sailed round that one.
double leastRoomBetween(const Site &a, const Site &b)
{
    return a.kind == Kind::Headland && b.kind == Kind::Headland ? SEA_ROOM / 2 : LEAST_ROOM;
}

/// An arc is left out when going by way of another turn costs hardly more. That thins the graph
/// several times over, and the router straightens what it finds anyway.
double toleratedCost(double cost)
{
    return cost * 1.0003 + 0.3;
}

class SightlineSearch
{
public:
    SightlineSearch(std::span<const Site> sites, const Chart &chart, std::span<const Gate> gates)
        : m_sites(sites), m_chart(chart), m_gates(gates), m_edges(sites.size())
    {
        for (NodeIndex i = 0; i < sites.size(); ++i) {
            if (sites[i].isTurn())
                m_turns.push_back({sites[i], i});
        }
    }

    EdgeLists run()
    {
        inParallel(m_turns.size(), [this](std::size_t i) {
            // Two turns are tried once, from the later one.
            m_edges[m_turns[i].index] =
                sightlinesFrom(m_turns[i].site, std::span(m_turns).first(i));
        });
        for (const Turn &from : m_turns) {
            for (const Edge &edge : m_edges[from.index])
                m_edges[edge.to].push_back({from.index, edge.cost, edge.gates});
        }

        EdgeLists kept(m_sites.size());
        inParallel(m_sites.size(), [&](std::size_t i) {
            const bool isOffing = m_sites[i].kind == Kind::Offing;
            kept[i] = thinned(isOffing ? sightlinesFrom(m_sites[i], m_turns) : m_edges[i]);
        });
        return kept;
    }

private:
    struct Turn
    {
        Site site;
        NodeIndex index;
    };

    std::vector<Edge> sightlinesFrom(const Site &site, std::span<const Turn> turns) const
    {
        Horizon horizon(site.place, m_chart);
        std::vector<Edge> edges;
        for (const auto &[other, index] : turns) {
            if (!couldFollow(site, other) || !horizon.mayReach(other.place))
                continue;
            const double leastRoom = leastRoomBetween(site, other);
            if (const auto cost = m_chart.cost(other.place, site.place, leastRoom))
                edges.push_back({index, float(*cost), gatesMet(m_gates, site.place, other.place)});
        }
        return edges;
    }

    std::vector<Edge> thinned(const std::vector<Edge> &edges) const
    {
        std::vector<bool> isNeedless(edges.size());
        // Where each site stands in `edges`.
        thread_local std::vector<std::uint32_t> slots;
        slots.resize(m_sites.size());
        for (std::uint32_t i = 0; i < edges.size(); ++i)
            slots[edges[i].to] = i;

        for (const Edge &first : edges) {
            for (const Edge &second : m_edges[first.to]) {
                const std::size_t slot = slots[second.to];
                if (slot < edges.size() && edges[slot].to == second.to
                    && canStandIn(first, second, edges[slot]))
                    isNeedless[slot] = true;
            }
        }
        std::vector<Edge> kept;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (!isNeedless[i])
                kept.push_back(edges[i]);
        }
        return kept;
    }

    /// Both must be clearly shorter than the direct edge, or edges could stand in for each other.
    static bool canStandIn(const Edge &first, const Edge &second, const Edge &direct)
    {
        return first.cost + second.cost <= toleratedCost(direct.cost)
               && std::max(first.cost, second.cost) < direct.cost - 1
               && ((first.gates | second.gates) & ~direct.gates) == 0;
    }

    std::span<const Site> m_sites;
    const Chart &m_chart;
    std::span<const Gate> m_gates;
    std::vector<Turn> m_turns;
    EdgeLists m_edges;
};

} // namespace

EdgeLists findSightlines(std::span<const Site> sites, const Chart &chart,
                         std::span<const Gate> gates)
{
    return SightlineSearch(sites, chart, gates).run();
}

} // namespace brellix::routing
