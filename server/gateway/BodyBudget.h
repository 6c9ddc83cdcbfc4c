#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace brellix::server {

/// The memory that the bodies of requests may take while they arrive and are answered, in all and
/// for each owner of connections. Safe from any thread.
class BodyBudget
{
public:
    /// What is reserved, until this is destroyed.
    class Share
    {
    public:
        Share(BodyBudget &budget, std::string owner, size_t size)
            : m_budget(&budget), m_owner(std::move(owner)), m_size(size)
        {}
        Share(Share &&other) noexcept
            : m_budget(std::exchange(other.m_budget, nullptr)),
              m_owner(std::move(other.m_owner)),
              m_size(other.m_size)
        {}
        Share &operator=(Share &&) = delete;
        ~Share()
        {
            if (m_budget)
                m_budget->release(m_owner, m_size);
        }

    private:
        BodyBudget *m_budget;
        std::string m_owner;
        size_t m_size;
    };

    BodyBudget(size_t total, size_t perOwner) : m_left(total), m_perOwner(perOwner) {}

    /// Nothing when there is no room for a body of this size.
    std::optional<Share> reserve(const std::string &owner, size_t size)
    {
        const std::scoped_lock lock(m_mutex);
        size_t &taken = m_taken[owner];
        if (size > m_left || taken + size > m_perOwner) {
            if (taken == 0)
                m_taken.erase(owner);
            return std::nullopt;
        }
        m_left -= size;
        taken += size;
        return std::optional<Share>(std::in_place, *this, owner, size);
    }

private:
    void release(const std::string &owner, size_t size)
    {
        const std::scoped_lock lock(m_mutex);
        m_left += size;
        if ((m_taken[owner] -= size) == 0)
            m_taken.erase(owner);
    }

    std::mutex m_mutex;
    size_t m_left;
    const size_t m_perOwner;
    std::map<std::string, size_t> m_taken;
};

} // namespace brellix::server
