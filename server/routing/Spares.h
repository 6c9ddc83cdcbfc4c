#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace brellix::routing {

/// What searches write as they go, kept when one is done with it for the next, on any thread: it
/// takes longer to make afresh than to clear. Only a few are kept, so that those of many searches
/// at once do not stay resident after them.
template <typename Thing, std::size_t MOST_KEPT>
class Spares
{
public:
    // So that handing one back never allocates.
    Spares() { m_kept.reserve(MOST_KEPT); }

    /// A kept one for which `fits` holds, or else a new one from `make`.
    std::unique_ptr<Thing> take(auto fits, auto make)
    {
        {
            const std::scoped_lock lock(m_mutex);
            const auto found =
                std::ranges::find_if(m_kept, [&](const auto &thing) { return fits(*thing); });
            if (found != m_kept.end()) {
                auto thing = std::move(*found);
                m_kept.erase(found);
                return thing;
            }
        }
        return make();
    }

    /// Cleared for its next use.
    void give(std::unique_ptr<Thing> thing)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_kept.size() < MOST_KEPT)
            m_kept.push_back(std::move(thing));
    }

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Thing>> m_kept;
};

} // namespace brellix::routing
