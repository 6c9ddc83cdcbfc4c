#include "routing/TrackSearch.h"

#include "routing/ApproachCache.h"
#include "routing/CostBound.h"
#include "routing/Frontier.h"
#include "routing/Horizon.h"
#include "routing/RestOfWay.h"
#include "routing/Spares.h"

#include <unordered_map>

namespace brellix::routing {
namespace {

/// How far past a limit a search goes to be sure of the costs of the nodes within it.
constexpr double SLACK = 4 * PassageLandmark::ROUNDING + 4 * Landmarks::ROUNDING;

const RestOfWay NOTHING_KNOWN;

/// The float next to a cost that does not overstate it.
float floatBelow(double cost)
{
    const auto rounded = float(cost);
    return rounded > cost ? std::nextafter(rounded, -Frontier::UNREACHED) : rounded;
}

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

/// What a search of the graph writes as it goes. A leg takes several, and filling a new one for
/// each takes longer than clearing the places that the last one reached.
struct Scratch
{
    explicit Scratch(std::size_t size) : frontier(size) {}

    Frontier frontier;
    std::vector<NodeIndex> reached;
};

/// Two for each of the threads that route at once, at some 1.5 MB each for the whole world.
Spares<Scratch, 8> spareScratch;

/// One search's way over the graph's edges, from either end, and the nodes it has reached.
class Sweep
{
public:
    Sweep(const Waters &waters, CostBound bound)
        : m_waters(waters),
          m_bound(std::move(bound)),
          m_scratch(spareScratch.take(
              [&](const Scratch &scratch) {
                  return scratch.frontier.size() == waters.graph.nodes.size();
              },
              [&] { return std::make_unique<Scratch>(waters.graph.nodes.size()); })),
          m_frontier(m_scratch->frontier),
          m_reached(m_scratch->reached)
    {}

    ~Sweep()
    {
        m_frontier.reset(m_reached);
        m_reached.clear();
        spareScratch.give(std::move(m_scratch));
    }

    const CostBound &bound() const { return m_bound; }
    const Frontier &frontier() const { return m_frontier; }
    std::span<const NodeIndex> reached() const { return m_reached; }

    void reach(NodeIndex node, NodeIndex previous, double cost)
    {
        if (!m_frontier.improves(node, cost))
            return;
        if (m_frontier.cost(node) == Frontier::UNREACHED)
            m_reached.push_back(node);
        m_frontier.offer(node, previous, cost, [&] { return m_bound.from(node); });
    }

    void queueOnlyBelow(double limit) { m_frontier.queueOnlyBelow(limit); }

    /// The most promising node not yet taken, as long as its promise is below the limit.
    std::optional<NodeIndex> take(double limit)
    {
        const auto node = m_frontier.takeBelow(limit);
        // The search mostly waits for memory. The node in front is most often the next one
        // taken, so its edges are fetched while this one's are gone through.
        if (const auto next = m_frontier.next(); node && next)
            __builtin_prefetch(m_waters.graph.edgesFrom(*next).data());
        return node;
    }

    /// Offers the way on along each open edge of a node that has been taken.
    void expand(NodeIndex node)
    {
        const double cost = m_frontier.cost(node);
        for (const Edge &edge : m_waters.graph.edgesFrom(node)) {
            if (m_frontier.improves(edge.to, cost + edge.cost) && !(edge.gates & m_waters.closed))
                reach(edge.to, node, cost + edge.cost);
        }
    }

    /// Takes every node that promises less than the limit, by a little, to say for each node
    /// what the way from the start costs, where a track through it may cost less than `mostCost`,
    /// and infinity elsewhere. The bounds fall short of the truth by a little more at one node
    /// than at the next, but never by more than their rounding, so the way to a node within the
    /// limit is taken by way of nodes that promise no more than `SLACK` over it.
    /// `taken` is told of each node as it is taken, after its edges have been gone through.
    NodeList<float> costsWithin(double mostCost, auto &&taken)
    {
        while (const auto node = take(mostCost + SLACK)) {
            expand(*node);
            taken(*node);
        }
        NodeList<float> costs(m_waters.graph.nodes.size(), Frontier::UNREACHED);
        for (const NodeIndex node : m_reached) {
            if (m_frontier.cost(node) + m_frontier.rest(node) < mostCost)
                costs[node] = floatBelow(m_frontier.cost(node));
        }
        return costs;
    }

private:
    const Waters &m_waters;
    CostBound m_bound;
    std::unique_ptr<Scratch> m_scratch;
    Frontier &m_frontier;
    std::vector<NodeIndex> &m_reached;
};

} // namespace

/// Tries the three ways of joining two ends, each of which must beat the best so far.
class TrackSearch
{
public:
    TrackSearch(const Vector &from, const Vector &to, const Waters &waters,
                const ApproachCache &cache, double mostCost, const RestOfWay &restOfWay)
        : m_mostCost(mostCost),
          m_restOfWay(restOfWay),
          m_from(from),
          m_to(to),
          m_waters(waters),
          m_graph(waters.graph),
          m_departures(cache.find(from, to, waters)),
          m_arrivals(cache.find(to, from, waters))
    {}

    /// A search that is to go on past the track it finds, for `wayThere`, keeps every node in its
    /// queue.
    std::optional<Track> run(bool goesOn = false)
    {
        tryInshore();
        tryOffingToOffing();
        const auto [endings, finishes] = listEndings();
        if (!m_restOfWay.isKnown() || mayJoinEnds(finishes))
            tryGraph(goesOn, endings, finishes);
        return m_best;
    }

    /// Whether a track within the limit may be found: not where the bounds at the departures
    /// already promise more, which takes no search.
    bool mayFind()
    {
        tryInshore();
        tryOffingToOffing();
        if (m_best || m_departures->isInOpenSea || m_arrivals->isInOpenSea)
            return true;
        const CostBound bound(m_graph, m_waters.closed, m_to, listEndings().second);
        return std::ranges::any_of(m_departures->toGraph, [&](const Approach &departure) {
            return departure.cost + bound.from(departure.node) < m_mostCost;
        });
    }

    /// Whether the nodes that a track within the limit may pass, as the rest of the way knows
    /// them, still join the ends of the leg in these waters: where they do not, no such track is
    /// to be found, and there is no need to weigh one.
    bool mayJoinEnds(std::span<const Finish> finishes) const
    {
        std::vector<NodeIndex> starts;
        for (const Approach &departure : m_departures->toGraph)
            starts.push_back(departure.node);
        std::vector<NodeIndex> ends;
        for (const Finish &finish : finishes)
            ends.push_back(finish.node);
        return m_restOfWay.mayJoin(starts, ends, m_waters.closed);
    }

    /// Goes on with the search of the graph past the track that it found, to say for each node
    /// what the way there costs from the start, as `Sweep::costsWithin` does. Empty where an end
    /// lies in open sea, as the rest of the way is. The search is done with then.
    NodeList<float> wayThere(double mostCost)
    {
        if (!m_sweep || m_arrivals->isInOpenSea || m_departures->isInOpenSea)
            return {};
        NodeList<float> costs = m_sweep->costsWithin(mostCost, [](NodeIndex) {});
        m_sweep.reset();
        return costs;
    }

    /// Searches the graph from the far end, by the same edges turned round: between two nodes that
    /// are not offings, each has its reverse at the same cost. Every node through which a track
    /// may cost less than the most it may cost is taken, at what the rest of the way costs from
    /// there. `wayThere`, if not empty, comes from `wayThere` with the same cost, and keeps the
    /// search to the nodes that such a track can pass.
    RestOfWay restOfWay(std::span<const float> wayThere, GateSet mayClose) const
    {
        // An end in open sea sees too many nodes: the ones it finishes at, or the offings that a
        // track may begin at.
        if (m_arrivals->isInOpenSea || m_departures->isInOpenSea)
            return {};
        Sweep sweep(m_waters, CostBound(m_graph, m_waters.closed, m_from, departureFinishes(),
                                        wayThere, m_waters.closed));
        sweep.queueOnlyBelow(m_mostCost + SLACK);
        for (const Finish &finish : listEndings().second)
            sweep.reach(finish.node, Frontier::START, finish.cost);
        RestOfWay::Joiner joiner(m_graph, m_waters.closed, mayClose);
        NodeList<float> rest =
            sweep.costsWithin(m_mostCost, [&](NodeIndex node) { joiner.take(node); });
        std::vector<NodeIndex> reached(sweep.reached().begin(), sweep.reached().end());
        // No edge leads to an offing, so the search never reaches the offings that a track may
        // begin at.
        for (const Approach &departure : m_departures->toGraph) {
            if (!m_graph.nodes[departure.node].isOffing)
                continue;
            double least = Frontier::UNREACHED;
            for (const Edge &edge : m_graph.edgesFrom(departure.node)) {
                if (!(edge.gates & m_waters.closed))
                    least = std::min(least, edge.cost + double(rest[edge.to]));
            }
            rest[departure.node] = floatBelow(least);
            reached.push_back(departure.node);
            joiner.take(departure.node);
        }
        return {std::move(joiner), std::move(rest), reached};
    }

private:
    /// The cheapest way from a node to the end of the leg that needs no other node but an offing.
    struct Ending
    {
        double cost = Frontier::UNREACHED;
        std::uint32_t arrival = 0;
    };

    double bestCost() const { return m_best ? m_best->back().cost : m_mostCost; }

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
                const double budget = bestCost() - departure.cost - arrival.cost;
                const auto cost = m_graph.chart.cost(from.place, to.place, LEAST_ROOM, budget);
                if (cost && !m_waters.isBarred(from.place, to.place))
                    propose(m_departures->trackOf(departure, m_graph), *cost,
                            m_arrivals->trackOf(arrival, m_graph));
            }
        }
    }

    /// By node, which few have, and the nodes that have one.
    using Endings = std::unordered_map<NodeIndex, Ending>;
    std::pair<Endings, std::vector<Finish>> listEndings() const
    {
        Endings endings;
        std::vector<Finish> finishes;
        for (std::uint32_t i = 0; i < m_arrivals->toGraph.size(); ++i) {
            const Approach &arrival = m_arrivals->toGraph[i];
            const auto note = [&](NodeIndex node, double cost) {
                const auto [ending, isNew] = endings.try_emplace(node);
                if (isNew)
                    finishes.push_back({node});
                if (cost < ending->second.cost)
                    ending->second = {cost, i};
            };
            note(arrival.node, arrival.cost);
            for (const Edge &edge : m_graph.edgesFrom(arrival.node)) {
                if (!(edge.gates & m_waters.closed))
                    note(edge.to, arrival.cost + edge.cost);
            }
        }
        for (Finish &finish : finishes)
            finish.cost = endings.at(finish.node).cost;
        return {std::move(endings), std::move(finishes)};
    }

    /// The nodes that the end of the leg may see from open sea, each with the least that the
    /// way from there can cost.
    std::vector<Finish> sightedFinishes(Horizon &horizon) const
    {
        std::vector<Finish> finishes;
        for (NodeIndex node = 0; node < m_graph.nodes.size(); ++node) {
            const Vector &place = m_graph.nodes[node].place;
            if (horizon.mayReach(place))
                finishes.push_back({node, roughMilesBetween(place, m_to)});
        }
        return finishes;
    }

    /// Where a search from the far end can reach the departures, and what the rest costs from
    /// there: an offing by way of the nodes that it has edges to.
    std::vector<Finish> departureFinishes() const
    {
        std::vector<Finish> finishes;
        for (const Approach &departure : m_departures->toGraph) {
            if (!m_graph.nodes[departure.node].isOffing) {
                finishes.push_back({departure.node, departure.cost});
                continue;
            }
            for (const Edge &edge : m_graph.edgesFrom(departure.node)) {
                if (!(edge.gates & m_waters.closed))
                    finishes.push_back({edge.to, departure.cost + edge.cost});
            }
        }
        return finishes;
    }

    void tryGraph(bool goesOn, const Endings &endings, const std::vector<Finish> &finishes)
    {
        Horizon horizon(m_to, m_graph.chart);
        Sweep &sweep = m_sweep.emplace(
            m_waters, CostBound(m_graph, m_waters.closed, m_to,
                                m_arrivals->isInOpenSea ? sightedFinishes(horizon) : finishes,
                                m_restOfWay.costs(), m_restOfWay.closed()));
        const Frontier &frontier = sweep.frontier();
        for (const Approach &departure : m_departures->toGraph)
            sweep.reach(departure.node, Frontier::START, departure.cost);
        std::optional<Sightings> sightings;
        if (m_departures->isInOpenSea)
            sightings.emplace(m_from, m_graph, sweep.bound());

        std::optional<NodeIndex> last;
        double gap = 0;            ///< From the last node to the arrival's.
        std::uint32_t arrival = 0; ///< Of the arrivals, unless the end is in open sea.
        Track sighted;             ///< From the end in open sea to the last node.
        double limit = bestCost();
        const auto finishAt = [&](NodeIndex node, double total, double gapCost) {
            limit = total;
            last = node;
            gap = gapCost;
            if (!goesOn)
                sweep.queueOnlyBelow(limit);
        };
        if (!goesOn)
            sweep.queueOnlyBelow(limit);
        for (;;) {
            while (sightings
                   && sightings->nextPromise() < std::min(frontier.nextPromise(), limit)) {
                const NodeIndex node = sightings->take();
                const double rest = sweep.bound().from(node);
                if (auto track =
                        sightline(m_from, m_graph.nodes[node].place, m_waters, limit - rest))
                    sweep.reach(node, Frontier::START, track->back().cost);
            }
            const auto node = sweep.take(limit);
            if (!node)
                break;
            const double cost = frontier.cost(*node);
            if (const auto ending = endings.find(*node);
                ending != endings.end() && cost + ending->second.cost < limit) {
                arrival = ending->second.arrival;
                finishAt(*node, cost + ending->second.cost,
                         ending->second.cost - m_arrivals->toGraph[arrival].cost);
            }
            if (m_arrivals->isInOpenSea && horizon.mayReach(m_graph.nodes[*node].place)) {
                const Vector &place = m_graph.nodes[*node].place;
                if (auto track = sightline(m_to, place, m_waters, limit - cost)) {
                    finishAt(*node, cost + track->back().cost, 0);
                    sighted = std::move(*track);
                }
            }
            sweep.expand(*node);
        }
        if (!last)
            return;
        if (m_arrivals->isInOpenSea)
            propose(trackTo(*last, frontier), gap, sighted);
        else
            propose(trackTo(*last, frontier), gap,
                    m_arrivals->trackOf(m_arrivals->toGraph[arrival], m_graph));
    }

    Track trackTo(NodeIndex last, const Frontier &frontier) const
    {
        const auto path = frontier.pathTo(last);
        const NodeIndex first = path.front();
        Track track =
            m_departures->isInOpenSea
                ? Track{{m_from, 0}, {m_graph.nodes[first].place, frontier.cost(first)}}
                : m_departures->trackOf(
                    *std::ranges::find(m_departures->toGraph, first, &Approach::node), m_graph);
        for (const NodeIndex node : std::span(path).subspan(1))
            track.push_back({m_graph.nodes[node].place, frontier.cost(node)});
        return track;
    }

    double m_mostCost;
    const RestOfWay &m_restOfWay;
    Vector m_from;
    Vector m_to;
    const Waters &m_waters;
    const SeaGraph &m_graph;
    std::shared_ptr<const Approaches> m_departures;
    std::shared_ptr<const Approaches> m_arrivals;
    std::optional<Track> m_best;
    /// The search of the graph, kept for `wayThere`.
    std::optional<Sweep> m_sweep;
};

std::optional<Track> findTrack(const Vector &from, const Vector &to, const Waters &waters,
                               const ApproachCache &cache, double mostCost,
                               const RestOfWay &restOfWay)
{
    return TrackSearch(from, to, waters, cache, mostCost, restOfWay).run();
}

bool mayFindTrack(const Vector &from, const Vector &to, const Waters &waters,
                  const ApproachCache &cache, double mostCost)
{
    return TrackSearch(from, to, waters, cache, mostCost, NOTHING_KNOWN).mayFind();
}

CheapestTrack::CheapestTrack(const Vector &from, const Vector &to, const Waters &waters,
                             const ApproachCache &cache)
    : m_search(
        std::make_unique<TrackSearch>(from, to, waters, cache, Frontier::UNREACHED, NOTHING_KNOWN)),
      m_track(m_search->run(true))
{}

CheapestTrack::~CheapestTrack() = default;

NodeList<float> CheapestTrack::wayThere(double mostCost)
{
    return m_search->wayThere(mostCost);
}

RestOfWay findRestOfWay(const Vector &from, const Vector &to, const Waters &waters,
                        const ApproachCache &cache, double mostCost, GateSet mayClose,
                        std::span<const float> wayThere)
{
    return TrackSearch(from, to, waters, cache, mostCost, NOTHING_KNOWN)
        .restOfWay(wayThere, mayClose);
}

} // namespace brellix::routing
