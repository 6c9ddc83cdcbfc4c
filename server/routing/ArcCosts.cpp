/*
 * Keeps the walks of arcs in a table of fixed size, where a hash of both ends and the least room
 * picks one slot. `find`, `prefetch` and `remember` all go through `placeOf` and then hold the
 * mutex of that slot's stripe. The memory is made by the first `remember`; until a stripe has its
 * share, a look-up there finds nothing.
 */
#include "routing/ArcCosts.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <type_traits>

namespace brellix::routing {
namespace {

/// The size of the large pages that the system may give instead of many small ones.
constexpr std::size_t LARGE_PAGE = std::size_t(2) << 20;

} // namespace

ArcCosts &ArcCosts::operator=(const ArcCosts &)
{
    // The argument's walks are not taken over; this table forgets its own but keeps its memory.
    for (Stripe &stripe : m_stripes) {
        const std::scoped_lock lock(stripe.mutex);
        std::ranges::fill(stripe.entries, Entry());
    }
    return *this;
}

void ArcCosts::Release::operator()(Entry *entries) const
{
    // `free` runs no destructors, so an entry must not need one.
    static_assert(std::is_trivially_destructible_v<Entry>);
    std::free(entries);
}

std::unique_ptr<ArcCosts::Entry[], ArcCosts::Release> ArcCosts::makeEntries()
{
    // The arcs asked for land all over the entries, and on small pages nearly each would have the
    // processor look up a page of its own: a few large pages hold them all.
    const std::size_t bytes = (ENTRIES * sizeof(Entry) + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    auto *const entries = static_cast<Entry *>(std::aligned_alloc(LARGE_PAGE, bytes));
    if (!entries)
        throw std::bad_alloc();
    // Mere advice: if the system declines, the entries work on small pages.
    madvise(entries, bytes, MADV_HUGEPAGE);
    std::uninitialized_default_construct_n(entries, ENTRIES);
    return std::unique_ptr<Entry[], Release>(entries);
}

std::span<ArcCosts::Entry> ArcCosts::shareOf(const Stripe &stripe) const
{
    // Threads holding different stripes' mutexes may come here together, so those locks cannot
    // guard `m_entries`.
    std::call_once(m_made, [this] { m_entries = makeEntries(); });
    const std::size_t share = ENTRIES / STRIPES;
    // Stripe 3, for one, gets entries 3072 to 4095.
    return {m_entries.get() + (&stripe - m_stripes.data()) * share, share};
}

ArcCosts::Place ArcCosts::placeOf(const Vector &from, const Vector &to, double leastRoom) const
{
    Key key;
    std::ranges::transform(std::array{from.x, from.y, from.z, to.x, to.y, to.z, leastRoom},
                           key.begin(),
                           [](double part) { return std::bit_cast<std::uint64_t>(part); });
    std::uint64_t hash = 0;
    for (const std::uint64_t part : key)
        hash = (hash ^ part) * 0x9e3779b97f4a7c15;
    // Multiplying carries differences upwards, so the top bits are the best mixed. Index 1000
    // gives entry 15 of stripe 40.
    const std::size_t index = hash >> (64 - BITS);
    return {key, m_stripes[index % STRIPES], index / STRIPES};
}

std::optional<ArcWalk> ArcCosts::find(const Vector &from, const Vector &to, double leastRoom) const
{
    const Place place = placeOf(from, to, leastRoom);
    const std::scoped_lock lock(place.stripe.mutex);
    // Different arcs can share a slot, so the whole key must match.
    if (place.stripe.entries.empty() || place.stripe.entries[place.index].key != place.key)
        return std::nullopt;
    return place.stripe.entries[place.index].walk;
}

void ArcCosts::prefetch(const Vector &from, const Vector &to, double leastRoom) const
{
    const Place place = placeOf(from, to, leastRoom);
    // The lock guards the span, which `remember` may be setting.
    const std::scoped_lock lock(place.stripe.mutex);
    if (!place.stripe.entries.empty())
        __builtin_prefetch(&place.stripe.entries[place.index]);
}

void ArcCosts::remember(const Vector &from, const Vector &to, double leastRoom,
                        const ArcWalk &walk) const
{
    const Place place = placeOf(from, to, leastRoom);
    const std::scoped_lock lock(place.stripe.mutex);
    if (place.stripe.entries.empty())
        place.stripe.entries = shareOf(place.stripe);
    place.stripe.entries[place.index] = {place.key, walk};
}

} // namespace brellix::routing
