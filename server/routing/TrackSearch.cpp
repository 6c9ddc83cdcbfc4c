#include "routing/TrackSearch.h"

#include "routing/Approaches.h"
#include "routing/CostBound.h"
#include "routing/Frontier.h"

namespace brellix::routing {
namespace {

/// Tries the three ways of joining two ends, each of which must beat the best so far.
class TrackSearch
{
public:
    TrackSearch(const Vector &from, const Vector &to, const Waters &waters)
        : m_from(from),
          m_to(to),
          m_waters(waters),
          m_graph(waters.graph),
          m_departures(findApproaches(from, to, waters)),
          m_arrivals(findApproaches(to, from, waters))
    {}

    std::optional<Track> run()
    {
        tryInshore();
        tryOffingToOffing();
        tryGraph();
        return m_best;
    }

private:
    /// The cheapest way from a node to the end of the leg that needs no other node but an offing.
    struct Ending
    {
        double cost = Frontier::UNREACHED;
        std::uint32_t arrival = 0;
    };

    double bestCost() const { return m_best ? m_best->back().cost : Frontier::UNREACHED; }

    void propose(Track track, double gapCost, const Track &fromFarEnd)
    {
        appendReversed(track, gapCost, fromFarEnd);
        if (track.back().cost < bestCost())
            m_best = std::move(track);
    }

    void tryInshore()
    {
        m_best = m_departures.toOtherEnd;
        if (m_arrivals.toOtherEnd)
            propose({{m_from, 0, true}}, 0, *m_arrivals.toOtherEnd);
    }

    void tryOffingToOffing()
    {
        for (const Approach &departure : m_departures.toGraph) {
            for (const Approach &arrival : m_arrivals.toGraph) {
                const Node &from = m_graph.nodes[departure.node];
                const Node &to = m_graph.nodes[arrival.node];
                if (!from.isOffing || !to.isOffing)
                    continue;
                const double budget = bestCost() - departure.cost() - arrival.cost();
                const auto cost = m_graph.chart.cost(from.place, to.place, LEAST_ROOM, budget);
                if (cost && !m_waters.isBarred(from.place, to.place))
                    propose(departure.track, *cost, arrival.track);
            }
        }
    }

    /// By node, and the nodes that have one.
    std::pair<std::vector<Ending>, std::vector<Finish>> listEndings() const
    {
        std::vector<Ending> endings(m_graph.nodes.size());
        std::vector<Finish> finishes;
        for (std::uint32_t i = 0; i < m_arrivals.toGraph.size(); ++i) {
            const Approach &arrival = m_arrivals.toGraph[i];
            const auto note = [&](NodeIndex node, double cost) {
                if (endings[node].cost == Frontier::UNREACHED)
                    finishes.push_back({node});
                if (cost < endings[node].cost)
                    endings[node] = {cost, i};
            };
            note(arrival.node, arrival.cost());
            for (const Edge &edge : m_graph.edgesFrom(arrival.node)) {
                if (!(edge.gates & m_waters.closed))
                    note(edge.to, arrival.cost() + edge.cost);
            }
        }
        for (Finish &finish : finishes)
            finish.cost = endings[finish.node].cost;
        return {std::move(endings), std::move(finishes)};
    }

    void tryGraph()
    {
        const auto [endings, finishes] = listEndings();
        const CostBound bound(m_graph, m_waters.closed, m_to, finishes);
        Frontier frontier(m_graph.nodes.size());
        for (const Approach &departure : m_departures.toGraph)
            frontier.offer(departure.node, Frontier::START, departure.cost());

        std::optional<NodeIndex> last;
        double limit = bestCost();
        while (const auto node = frontier.takeBelow(limit)) {
            const double cost = frontier.cost(*node);
            if (cost + endings[*node].cost < limit) {
                limit = cost + endings[*node].cost;
                last = node;
            }
            for (const Edge &edge : m_graph.edgesFrom(*node)) {
                if (frontier.improves(edge.to, cost + edge.cost) && !(edge.gates & m_waters.closed))
                    frontier.offer(edge.to, *node, cost + edge.cost, bound.from(edge.to));
            }
        }
        if (last) {
            const Approach &arrival = m_arrivals.toGraph[endings[*last].arrival];
            propose(trackTo(*last, frontier), endings[*last].cost - arrival.cost(), arrival.track);
        }
    }

    Track trackTo(NodeIndex last, const Frontier &frontier) const
    {
        const auto path = frontier.pathTo(last);
        Track track = std::ranges::find(m_departures.toGraph, path.front(), &Approach::node)->track;
        for (const NodeIndex node : std::span(path).subspan(1))
            track.push_back({m_graph.nodes[node].place, frontier.cost(node)});
        return track;
    }

    Vector m_from;
    Vector m_to;
    const Waters &m_waters;
    const SeaGraph &m_graph;
    Approaches m_departures;
    Approaches m_arrivals;
    std::optional<Track> m_best;
};

} // namespace

std::optional<Track> findTrack(const Vector &from, const Vector &to, const Waters &waters)
{
    return TrackSearch(from, to, waters).run();
}

} // namespace brellix::routing
