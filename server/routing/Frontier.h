#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace brellix::routing {

/// The bookkeeping of a search for cheapest paths (Dijkstra's, or A*) over numbered places.
class Frontier
{
public:
    using Index = std::uint32_t;
    /// Stands for the place before the first.
    static constexpr Index START = std::numeric_limits<Index>::max();
    static constexpr double UNREACHED = std::numeric_limits<double>::infinity();

    /// Only the costs are filled in: the rest of a place is written when it is first reached.
    explicit Frontier(std::size_t size)
        : m_cost(size, UNREACHED), m_places(std::make_unique_for_overwrite<Place[]>(size))
    {}

    std::size_t size() const { return m_cost.size(); }
    double cost(Index place) const { return m_cost[place]; }
    bool improves(Index place, double cost) const { return cost < m_cost[place]; }
    /// What the rest of the way was said to cost, for a place that has been reached.
    double rest(Index place) const { return m_places[place].rest; }
    /// For a place that has been reached, the place before it on its way, or START.
    Index previous(Index place) const { return m_places[place].previous; }

    /// Notes a way to a place, unless one as cheap is known. `rest` must not overstate the cost
    /// from there to the goal.
    void offer(Index place, Index previous, double cost, double rest = 0)
    {
        offer(place, previous, cost, [=] { return rest; });
    }

    /// As above, where `rest()` gives the rest. It is asked once for each place, when that place is
    /// first reached, for a place's bound does not change during a search.
    template <typename Rest>
    requires std::is_invocable_r_v<double, Rest>
    void offer(Index place, Index previous, double cost, Rest &&rest)
    {
        if (!improves(place, cost))
            return;
        Place &entry = m_places[place];
        if (m_cost[place] == UNREACHED) {
            entry.rest = rest();
            entry.slot = NOWHERE;
        }
        m_cost[place] = cost;
        entry.previous = previous;
        if (entry.slot == NOWHERE) {
            if (cost + entry.rest >= m_queueLimit)
                return;
            entry.slot = Index(m_queue.size());
            m_queue.push_back({0, place});
        }
        m_queue[entry.slot].promise = cost + entry.rest;
        rise(entry.slot);
    }

    /// From now on a place that promises no less than the limit is noted but not queued, for
    /// `takeBelow` is never to be asked for it: a smaller queue is quicker.
    void queueOnlyBelow(double limit) { m_queueLimit = limit; }

    /// Ready for another search, at the cost of the places that this one reached, which cannot be
    /// told from the rest without filling all of them.
    void reset(std::span<const Index> reached)
    {
        for (const Index place : reached)
            m_cost[place] = UNREACHED;
        m_queue.clear();
        m_queueLimit = UNREACHED;
    }

    /// The most promising place not yet taken, as long as its promise is below the limit.
    std::optional<Index> takeBelow(double limit)
    {
        if (nextPromise() >= limit)
            return std::nullopt;
        const Index place = m_queue.front().place;
        m_places[place].slot = NOWHERE;
        const Entry last = m_queue.back();
        m_queue.pop_back();
        if (!m_queue.empty())
            sink(last);
        return place;
    }

    /// The place that `takeBelow` would give, if any.
    std::optional<Index> next() const
    {
        return m_queue.empty() ? std::nullopt : std::optional(m_queue.front().place);
    }

    /// What the place that `takeBelow` would give promises, or UNREACHED.
    double nextPromise() const { return m_queue.empty() ? UNREACHED : m_queue.front().promise; }

    std::vector<Index> pathTo(Index place) const
    {
        std::vector<Index> path;
        for (; place != START; place = previous(place))
            path.push_back(place);
        std::ranges::reverse(path);
        return path;
    }

private:
    static constexpr Index NOWHERE = START;
    /// Children per entry of the heap: a shallower heap, whose children share a cache line.
    static constexpr std::size_t ARITY = 4;

    struct Place
    {
        double rest;
        Index previous;
        Index slot; ///< In the queue, or NOWHERE once taken.
    };

    struct Entry
    {
        double promise;
        Index place;
    };

    void put(std::size_t slot, const Entry &entry)
    {
        m_queue[slot] = entry;
        m_places[entry.place].slot = Index(slot);
    }

    void rise(std::size_t slot)
    {
        const Entry entry = m_queue[slot];
        while (slot > 0) {
            const std::size_t parent = (slot - 1) / ARITY;
            if (m_queue[parent].promise <= entry.promise)
                break;
            put(slot, m_queue[parent]);
            slot = parent;
        }
        put(slot, entry);
    }

    /// Of the children from `first`, the one that promises least, the first of those that promise
    /// as little. Where all four are there, as they mostly are, by choices rather than branches,
    /// which the processor would often guess wrong.
    std::size_t leastChild(std::size_t first) const
    {
        static_assert(ARITY == 4);
        const auto lesser = [&](std::size_t a, std::size_t b) {
            return m_queue[b].promise < m_queue[a].promise ? b : a;
        };
        if (first + ARITY <= m_queue.size())
            return lesser(lesser(first, first + 1), lesser(first + 2, first + 3));
        std::size_t least = first;
        for (std::size_t child = first + 1; child < m_queue.size(); ++child)
            least = lesser(least, child);
        return least;
    }

    /// Fills the emptied first slot with `entry` and lets it sink to its place.
    void sink(const Entry &entry)
    {
        std::size_t slot = 0;
        for (;;) {
            const std::size_t first = slot * ARITY + 1;
            if (first >= m_queue.size())
                break;
            const std::size_t least = leastChild(first);
            if (entry.promise <= m_queue[least].promise)
                break;
            put(slot, m_queue[least]);
            slot = least;
        }
        put(slot, entry);
    }

    std::vector<double> m_cost;
    std::unique_ptr<Place[]> m_places;
    std::vector<Entry> m_queue;
    double m_queueLimit = UNREACHED;
};

} // namespace brellix::routing
