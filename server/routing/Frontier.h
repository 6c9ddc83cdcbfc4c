#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <queue>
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

    explicit Frontier(std::size_t size)
        : m_cost(size, UNREACHED), m_previous(std::make_unique_for_overwrite<Index[]>(size))
    {}

    double cost(Index place) const { return m_cost[place]; }
    bool improves(Index place, double cost) const { return cost < m_cost[place]; }

    /// Notes a way to a place, unless one as cheap is known. `rest` must not overstate the cost
    /// from there to the goal.
    void offer(Index place, Index previous, double cost, double rest = 0)
    {
        if (!improves(place, cost))
            return;
        m_cost[place] = cost;
        m_previous[place] = previous;
        m_queue.push({cost + rest, cost, place});
    }

    /// The most promising place not yet taken, as long as its promise is below the limit.
    std::optional<Index> takeBelow(double limit)
    {
        if (nextPromise() >= limit)
            return std::nullopt;
        const Index place = m_queue.top().place;
        m_queue.pop();
        return place;
    }

    /// What the place that `takeBelow` would give promises, or UNREACHED.
    double nextPromise()
    {
        while (!m_queue.empty() && m_queue.top().cost != m_cost[m_queue.top().place])
            m_queue.pop();
        return m_queue.empty() ? UNREACHED : m_queue.top().promise;
    }

    std::vector<Index> pathTo(Index place) const
    {
        std::vector<Index> path;
        for (; place != START; place = m_previous[place])
            path.push_back(place);
        std::ranges::reverse(path);
        return path;
    }

private:
    struct Entry
    {
        double promise;
        double cost;
        Index place;

        bool operator<(const Entry &other) const { return promise > other.promise; }
    };

    std::vector<double> m_cost;
    std::unique_ptr<Index[]> m_previous; ///< Set only where reached.
    std::priority_queue<Entry> m_queue;
};

} // namespace brellix::routing
