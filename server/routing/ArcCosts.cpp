#include "routing/ArcCosts.h"

#include <algorithm>
#include <bit>

namespace brellix::routing {

ArcCosts &ArcCosts::operator=(const ArcCosts &)
{
    for (Stripe &stripe : m_stripes) {
        const std::scoped_lock lock(stripe.mutex);
        stripe.entries.clear();
    }
    return *this;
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
    const std::size_t index = hash >> (64 - BITS);
    return {key, m_stripes[index % STRIPES], index / STRIPES};
}

std::optional<ArcWalk> ArcCosts::find(const Vector &from, const Vector &to, double leastRoom) const
{
    const Place place = placeOf(from, to, leastRoom);
    const std::scoped_lock lock(place.stripe.mutex);
    if (place.stripe.entries.empty() || place.stripe.entries[place.index].key != place.key)
        return std::nullopt;
    return place.stripe.entries[place.index].walk;
}

void ArcCosts::prefetch(const Vector &from, const Vector &to, double leastRoom) const
{
    const Place place = placeOf(from, to, leastRoom);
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
        place.stripe.entries.resize((std::size_t(1) << BITS) / STRIPES);
    place.stripe.entries[place.index] = {place.key, walk};
}

} // namespace brellix::routing
