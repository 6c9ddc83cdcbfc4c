#pragma once

#include "routing/Sphere.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

namespace brellix::routing {

/// How far a walk along an arc went. The cost only grows along the way, so a walk that stopped
/// over its budget answers for any smaller budget too.
struct ArcWalk
{
    enum End : std::uint8_t { DONE, OVER_BUDGET, AGROUND };

    End end = DONE;
    /// The whole cost when done; what the arc had cost where the walk stopped over its budget.
    double cost = 0;

    /// Whether the walk tells what the arc costs within the budget.
    bool answers(double budget) const { return end != OVER_BUDGET || budget < cost; }
    std::optional<double> within(double budget) const
    {
        return end == DONE && cost <= budget ? std::optional(cost) : std::nullopt;
    }
};

/// The walks of the arcs that were asked for lately. The searches for one leg straighten much the
/// same track several times, and legs along the same lanes try the same short cuts. Any number of
/// threads may ask at once. A copy remembers nothing, since the chart it belongs to may then
/// change.
class ArcCosts
{
public:
    ArcCosts() = default;
    ArcCosts(const ArcCosts &) {}
    ArcCosts &operator=(const ArcCosts &);

    std::optional<ArcWalk> find(const Vector &from, const Vector &to, double leastRoom) const;
    /// Starts to bring what is known of an arc into the processor's cache, so that a `find` of
    /// it soon after need not wait for memory.
    void prefetch(const Vector &from, const Vector &to, double leastRoom) const;
    void remember(const Vector &from, const Vector &to, double leastRoom,
                  const ArcWalk &walk) const;

private:
    /// The bits of both ends and of the least room, so that no two arcs that might walk apart
    /// are taken for one.
    using Key = std::array<std::uint64_t, 7>;

    struct Entry
    {
        Key key{};
        std::optional<ArcWalk> walk;
    };

    /// Each arc has one place, which the last walk there takes: some 5 MB in all, which holds
    /// the short cuts of some hundreds of legs.
    static constexpr int BITS = 16;
    static constexpr std::size_t ENTRIES = std::size_t(1) << BITS;
    /// Threads that ask at once seldom wait for one another.
    static constexpr std::size_t STRIPES = 64;

    struct Stripe
    {
        std::mutex mutex;
        std::span<Entry> entries; ///< Its share of them all, once one is needed.
    };

    struct Release
    {
        void operator()(Entry *entries) const;
    };
    static std::unique_ptr<Entry[], Release> makeEntries();
    std::span<Entry> shareOf(const Stripe &stripe) const;

    /// Where an arc's entry lies.
    struct Place
    {
        Key key;
        Stripe &stripe;
        std::size_t index;
    };
    Place placeOf(const Vector &from, const Vector &to, double leastRoom) const;

    mutable std::array<Stripe, STRIPES> m_stripes;
    /// Those of all the stripes, made when the first is needed.
    mutable std::unique_ptr<Entry[], Release> m_entries;
    mutable std::once_flag m_made;
};

} // namespace brellix::routing
