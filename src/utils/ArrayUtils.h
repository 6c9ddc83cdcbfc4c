#pragma once

#include <QList>

namespace brellix::ArrayUtils {

/// Records are values, so every copy is a deep one, whatever the flag says.
template <typename T>
QList<T> copyArray(const QList<T> &array, [[maybe_unused]] bool deep = false)
{
    return array;
}

template <typename T>
QList<T> copyArrayCollection(const QList<T> &list, bool deep = false)
{
    return copyArray(list, deep);
}

template <typename T>
bool arrayContainsValue(const QList<T> &array, const auto &value)
{
    return array.contains(value);
}

/// Removes every occurrence.
template <typename T>
void removeValueFromArray(QList<T> &array, const auto &value)
{
    array.removeAll(value);
}

/// The first occurrence of each value, in order.
template <typename T>
QList<T> createUniqueCopy(const QList<T> &array)
{
    QList<T> unique;
    for (const T &value : array) {
        if (!unique.contains(value))
            unique.append(value);
    }
    return unique;
}

template <typename T>
bool arraysAreEqual(const QList<T> &first, const QList<T> &second)
{
    return first == second;
}

} // namespace brellix::ArrayUtils
