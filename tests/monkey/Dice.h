#pragma once

#include <QList>

#include <random>

namespace brellix::test {

/// Chance that follows from a seed alone. The library's distributions differ between compilers.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// From 0 to `count` - 1.
    int below(qsizetype count) { return int(m_engine() % count); }
    bool chance(int percent) { return below(100) < percent; }

    template <typename T>
    T oneOf(const QList<T> &choices)
    {
        return choices[below(choices.size())];
    }

    /// Each choice is as likely as its `weight`.
    template <typename T>
    T weighted(const QList<T> &choices)
    {
        int total = 0;
        for (const T &choice : choices)
            total += choice.weight;
        auto choice = choices.begin();
        for (int rest = below(total); rest >= choice->weight; ++choice)
            rest -= choice->weight;
        return *choice;
    }

private:
    std::mt19937 m_engine;
};

} // namespace brellix::test
