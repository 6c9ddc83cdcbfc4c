#include "routing/CostBound.h"

#include <algorithm>
#include <bit>

namespace brellix::routing {
namespace {

constexpr std::size_t COUNT = Landmarks::COUNT;
constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr std::size_t LANES = 8;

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
float larger(float best, float term)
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
            m_reference[i] = std::min(m_reference[i], float(costs[i] + finish.cost));
            m_reference[COUNT + i] =
                std::max(m_reference[COUNT + i], float(costs[COUNT + i] - finish.cost));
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
    // comes to minus infinity there. Lane by lane, so that the compiler can take several at once;
    // a term that is not a number counts for nothing.
    const Landmarks::Costs &costs = m_landmarks->costs[node];
    std::array<float, LANES> best;
    best.fill(-INFINITE);
    for (std::size_t i = 0; i < COUNT; i += LANES) {
        for (std::size_t lane = 0; lane < LANES; ++lane) {
            const float fromLandmark = m_reference[i + lane] - costs[i + lane];
            const float toLandmark = costs[COUNT + i + lane] - m_reference[COUNT + i + lane];
            best[lane] = larger(larger(best[lane], fromLandmark), toLandmark);
        }
    }
    return std::max(0.0, double(*std::ranges::max_element(best)) - 2 * Landmarks::ROUNDING);
}

double roughMilesBetween(const Vector &a, const Vector &b)
{
    // The start of the series for the arc over a chord.
    const double chord = (a - b).length();
    const double square = chord * chord;
    return chord * (1 + square * (1.0 / 24 + square * (3.0 / 640))) * MILES_PER_RADIAN;
}

} // namespace brellix::routing
