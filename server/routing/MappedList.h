#pragma once

#include <memory>
#include <vector>

namespace brellix::routing {

/// A long list that the generator builds in memory and the router uses where it lies in the mapped
/// file. Copying those megabytes would take most of the service's start-up.
template <typename T>
class MappedList
{
public:
    MappedList() = default;
    MappedList(std::initializer_list<T> items) : m_built(items), m_size(items.size()) {}
    /// The pointer keeps the mapping alive. Such a list cannot be added to.
    MappedList(std::shared_ptr<const T> first, std::size_t size)
        : m_mapped(std::move(first)), m_size(size)
    {}

    void push_back(const T &item)
    {
        m_built.push_back(item);
        ++m_size;
    }

    const T *data() const { return m_mapped ? m_mapped.get() : m_built.data(); }
    std::size_t size() const { return m_size; }
    const T &operator[](std::size_t index) const { return data()[index]; }

private:
    std::vector<T> m_built;
    std::shared_ptr<const T> m_mapped;
    std::size_t m_size = 0;
};

} // namespace brellix::routing
