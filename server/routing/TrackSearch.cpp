#include "routing/TrackSearch.h"

#include "routing/ApproachCache.h"
#include "routing/CostBound.h"
#include "routing/Frontier.h"
#include "routing/Horizon.h"

#include <unordered_map>

namespace brellix::routing {
namespace {

/// The nodes that an end in open sea might see, most promising first. Whether it does is asked
/// only of those that promise more than the search has in hand.
class Sightings
{
public:
    Sightings(const Vector &end, const SeaGraph &graph, const CostBound &bound)
        : m_end(end), m_graph(graph), m_bound(bound)
    {
        Horizon horizon(end, graph.chart);
        for (NodeIndex node = 0; node < graph.nodes.size(); ++node) {
            if (horizon.mayReach(graph.nodes[node].place))
                m_queue.push_back({milesTo(node) + bound.milesFrom(node), node, false});
        }
        std::make_heap(m_queue.begin(), m_queue.end());
        settle();
    }

    double nextPromise() const
    {
        return m_queue.empty() ? Frontier::UNREACHED : m_queue.front().promise;
    }

    NodeIndex take()
    {
        std::pop_heap(m_queue.begin(), m_queue.end());
        const NodeIndex node = m_queue.back().node;
        m_queue.pop_back();
        settle();
        return node;
    }

private:
    struct Entry
    {
        double promise;
        NodeIndex node;
        /// First by the great circle alone, which is quick; the landmarks are asked only of the
        /// nodes that come to the front.
        bool isTight;

        bool operator<(const Entry &other) const { return promise > other.promise; }
    };

    double milesTo(NodeIndex node) const
    {
        return roughMilesBetween(m_end, m_graph.nodes[node].place);
    }

    /// Tightens the promise at the front until it is tight.
    void settle()
    {
        while (!m_queue.empty() && !m_queue.front().isTight) {
            std::pop_heap(m_queue.begin(), m_queue.end());
            Entry &entry = m_queue.back();
            entry = {milesTo(entry.node) + m_bound.from(entry.node), entry.node, true};
            std::push_heap(m_queue.begin(), m_queue.end());
        }
    }

    Vector m_end;
    const SeaGraph &m_graph;
    const CostBound &m_bound;
    std::vector<Entry> m_queue;
};

} // namespace

/// Tries the three ways of joining two ends, each of which must beat the best so far.
class GraphSearch
{
public:
    /// Works in `frontier`, which must be clear. `fromEnd`, if given, searched from `to` with the
    /// same gates closed or fewer, and tells what the rest of the way costs from each node.
    GraphSearch(const Vector &from, const Vector &to, const Waters &waters,
                const ApproachCache &cache, Frontier &frontier, double mostCost,
                const GraphSearch *fromEnd = nullptr)
        : m_mostCost(mostCost),
          m_from(from),
          m_to(to),
          m_waters(waters),
          m_graph(waters.graph),
          m_departures(cache.find(from, to, waters)),
          m_arrivals(cache.find(to, from, waters)),
          m_horizon(to, m_graph.chart),
          m_endings(listEndings()),
          m_bound(fromEnd ? CostBound(m_graph, to, fromEnd->m_frontier, fromEnd->m_waters.closed)
                          : CostBound(m_graph, m_waters.closed, to,
                                      m_arrivals->isInOpenSea ? sightedFinishes() : m_finishes)),
          m_frontier(frontier)
    {}

    std::optional<Track> run()
    {
        tryInshore();
        tryOffingToOffing();
        tryGraph();
        return m_best;
    }

    /// As `run`, for a search from the far end. It leaves out the straight way from offing to
    /// offing, whose cost the chart gives a little differently either way round.
    void runFromFarEnd()
    {
        tryInshore();
        tryGraph();
    }

    double bestCost() const { return m_best ? m_best->back().cost : m_mostCost; }

    /// Goes on to take every node that promises less than `limit`, whatever the best track costs,
    /// for a search from the other end to ask.
    void extendTo(double limit) { search(limit, false); }

private:
    /// The cheapest way from a node to the end of the leg that needs no other node but an offing.
    struct Ending
    {
        double cost = Frontier::UNREACHED;
        std::uint32_t arrival = 0;
    };
    /// By node, which few have.
    using Endings = std::unordered_map<NodeIndex, Ending>;

    void propose(Track track, double gapCost, const Track &fromFarEnd)
    {
        appendReversed(track, gapCost, fromFarEnd);
        if (track.back().cost < bestCost())
            m_best = std::move(track);
    }

    void tryInshore()
    {
        m_best = m_departures->toOtherEnd;
        if (m_arrivals->toOtherEnd)
            propose({{m_from, 0, true}}, 0, *m_arrivals->toOtherEnd);
    }

    void tryOffingToOffing()
    {
        for (const Approach &departure : m_departures->toGraph) {
            for (const Approach &arrival : m_arrivals->toGraph) {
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

    /// Also notes the nodes that have one in `m_finishes`.
    Endings listEndings()
    {
        Endings endings;
        for (std::uint32_t i = 0; i < m_arrivals->toGraph.size(); ++i) {
            const Approach &arrival = m_arrivals->toGraph[i];
            const auto note = [&](NodeIndex node, double cost) {
                const auto [ending, isNew] = endings.try_emplace(node);
                if (isNew)
                    m_finishes.push_back({node});
                if (cost < ending->second.cost)
                    ending->second = {cost, i};
            };
            note(arrival.node, arrival.cost());
            for (const Edge &edge : m_graph.edgesFrom(arrival.node)) {
                if (!(edge.gates & m_waters.closed))
                    note(edge.to, arrival.cost() + edge.cost);
            }
        }
        for (Finish &finish : m_finishes)
            finish.cost = endings.at(finish.node).cost;
        return endings;
    }

    /// The nodes that the end of the leg may see from open sea, each with the least that the
    /// way from there can cost.
    std::vector<Finish> sightedFinishes()
    {
        std::vector<Finish> finishes;
        for (NodeIndex node = 0; node < m_graph.nodes.size(); ++node) {
            const Vector &place = m_graph.nodes[node].place;
            if (m_horizon.mayReach(place))
                finishes.push_back({node, roughMilesBetween(place, m_to)});
        }
        return finishes;
    }

    void tryGraph()
    {
        for (const Approach &departure : m_departures->toGraph)
            m_frontier.offer(departure.node, Frontier::START, departure.cost(),
                             m_bound.from(departure.node));
        if (m_departures->isInOpenSea)
            m_sightings.emplace(m_from, m_graph, m_bound);
        search(bestCost(), true);
        if (m_last)
            propose(trackTo(*m_last), m_gap, m_arrival);
    }

    /// Takes nodes while they promise less than the limit, which each way to the end found lowers
    /// to its cost when `isFinishing`.
    void search(double limit, bool isFinishing)
    {
        const auto finishAt = [&](NodeIndex node, double total, double gapCost, Track track) {
            limit = total;
            m_last = node;
            m_gap = gapCost;
            m_arrival = std::move(track);
        };
        for (;;) {
            while (m_sightings
                   && m_sightings->nextPromise() < std::min(m_frontier.nextPromise(), limit)) {
                const NodeIndex node = m_sightings->take();
                const double rest = m_bound.from(node);
                if (auto track =
                        sightline(m_from, m_graph.nodes[node].place, m_waters, limit - rest))
                    m_frontier.offer(node, Frontier::START, track->back().cost, rest);
            }
            const auto node = m_frontier.takeBelow(limit);
            if (!node)
                break;
            const double cost = m_frontier.cost(*node);
            if (const auto ending = m_endings.find(*node);
                isFinishing && ending != m_endings.end() && cost + ending->second.cost < limit) {
                const Approach &approach = m_arrivals->toGraph[ending->second.arrival];
                finishAt(*node, cost + ending->second.cost, ending->second.cost - approach.cost(),
                         approach.track);
            }
            if (isFinishing && m_arrivals->isInOpenSea
                && m_horizon.mayReach(m_graph.nodes[*node].place)) {
                const Vector &place = m_graph.nodes[*node].place;
                if (auto track = sightline(m_to, place, m_waters, limit - cost)) {
                    const double total = cost + track->back().cost;
                    finishAt(*node, total, 0, std::move(*track));
                }
            }
            for (const Edge &edge : m_graph.edgesFrom(*node)) {
                if (m_frontier.improves(edge.to, cost + edge.cost)
                    && !(edge.gates & m_waters.closed))
                    m_frontier.offer(edge.to, *node, cost + edge.cost,
                                     [&] { return m_bound.from(edge.to); });
            }
        }
    }

    Track trackTo(NodeIndex last) const
    {
        const auto path = m_frontier.pathTo(last);
        const NodeIndex first = path.front();
        Track track = m_departures->isInOpenSea
                          ? Track{{m_from, 0}, {m_graph.nodes[first].place, m_frontier.cost(first)}}
                          : std::ranges::find(m_departures->toGraph, first, &Approach::node)->track;
        for (const NodeIndex node : std::span(path).subspan(1))
            track.push_back({m_graph.nodes[node].place, m_frontier.cost(node)});
        return track;
    }

    double m_mostCost;
    Vector m_from;
    Vector m_to;
    Waters m_waters;
    const SeaGraph &m_graph;
    std::shared_ptr<const Approaches> m_departures;
    std::shared_ptr<const Approaches> m_arrivals;
    std::optional<Track> m_best;

    Horizon m_horizon;
    std::vector<Finish> m_finishes;
    Endings m_endings;
    CostBound m_bound;
    Frontier &m_frontier;
    std::optional<Sightings> m_sightings;
    /// The node that the best way through the graph leaves it at, with the rest of that way.
    std::optional<NodeIndex> m_last;
    double m_gap = 0; ///< From the last node to the arrival's.
    Track m_arrival;
};

TrackSearch::TrackSearch(const Vector &from, const Vector &to, const Waters &waters,
                         const ApproachCache &cache)
    : m_farFrontier(waters.graph.nodes.size()),
      m_frontier(waters.graph.nodes.size()),
      m_waters(waters),
      m_cache(cache),
      m_from(from),
      m_to(to)
{
    // From open sea, the sightlines that could not beat the best track found so far are never
    // tried again, so a search from there could not go on to find the rest from every node.
    if (isInOpenSea(from, waters.graph.chart) || isInOpenSea(to, waters.graph.chart)) {
        m_cheapest = GraphSearch(from, to, waters, cache, m_frontier, Frontier::UNREACHED).run();
        return;
    }
    // A node on the cheapest way can promise just what that way costs, where the bound from it to
    // this end is nothing, as at the end's own node: the search goes on a little past it for those.
    m_fromEnd =
        std::make_unique<GraphSearch>(to, from, waters, cache, m_farFrontier, Frontier::UNREACHED);
    m_fromEnd->runFromFarEnd();
    m_reach = m_fromEnd->bestCost() + Landmarks::ROUNDING;
    m_fromEnd->extendTo(m_reach);
    m_cheapest =
        GraphSearch(from, to, waters, cache, m_frontier, Frontier::UNREACHED, m_fromEnd.get())
            .run();
}

TrackSearch::~TrackSearch() = default;

std::optional<Track> TrackSearch::avoiding(std::size_t gate, double mostCost)
{
    if (m_fromEnd && mostCost > m_reach) {
        m_fromEnd->extendTo(mostCost);
        m_reach = mostCost;
    }
    m_frontier.clear();
    const Waters waters{m_waters.graph, m_waters.closed | GateSet(1) << gate};
    return GraphSearch(m_from, m_to, waters, m_cache, m_frontier, mostCost, m_fromEnd.get()).run();
}

} // namespace brellix::routing
