#include "routing/CostBound.h"

#include <algorithm>
#include <bit>

namespace brellix::routing {
namespace {

constexpr std::size_t COUNT = Landmarks::COUNT;
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The set with the most gates closed among those that the leg closes as well.
const Landmarks *bestFor(const SeaGraph &graph, GateSet closed)
{
    const Landmarks *best = nullptr;
    for (const Landmarks &set : graph.landmarks) {
        if ((set.closed & ~closed) == 0
            && (!best || std::popcount(set.closed) > std::popcount(best->closed)))
            best = &set;
    }
    return best;
}

/// The larger, where a term that is not a number counts for nothing.
double larger(double best, double term)
{
    return best < term ? term : best;
}

} // namespace

CostBound::CostBound(const SeaGraph &graph, GateSet closed, const Vector &end,
                     std::span<const Finish> finishes)
    : m_graph(graph), m_end(end), m_landmarks(bestFor(graph, closed))
{
    if (!m_landmarks)
        return;
    std::fill_n(m_reference.begin(), COUNT, INFINITE);
    std::fill_n(m_reference.begin() + COUNT, COUNT, -INFINITE);
    for (const Finish &finish : finishes) {
        const Landmarks::Costs &costs = m_landmarks->costs[finish.node];
        for (std::size_t i = 0; i < COUNT; ++i) {
            m_reference[i] = std::min(m_reference[i], costs[i] + finish.cost);
            m_reference[COUNT + i] =
                std::max(m_reference[COUNT + i], costs[COUNT + i] - finish.cost);
        }
    }
    // An end that no landmark reaches bounds nothing; -infinity keeps infinity - infinity out.
    for (std::size_t i = 0; i < COUNT; ++i) {
        if (m_reference[i] == INFINITE)
            m_reference[i] = -INFINITE;
    }
}

double CostBound::from(NodeIndex node) const
{
    if (!m_landmarks)
        return milesFrom(node);

    // The triangle inequality, both ways round. No edge leads to an offing, so the first half
    // comes to minus infinity there.
    const Landmarks::Costs &costs = m_landmarks->costs[node];
    double best = -INFINITE;
    for (std::size_t i = 0; i < COUNT; ++i)
        best = larger(best, m_reference[i] - costs[i]);
    for (std::size_t i = COUNT; i < 2 * COUNT; ++i)
        best = larger(best, costs[i] - m_reference[i]);
    return std::max(0.0, best - 2 * Landmarks::ROUNDING);
}

double roughMilesBetween(const Vector &a, const Vector &b)
{
    // The start of the series for the arc over a chord.
    const double chord = (a - b).length();
    const double square = chord * chord;
    return chord * (1 + square * (1.0 / 24 + square * (3.0 / 640))) * MILES_PER_RADIAN;
}

} // namespace brellix::routing
