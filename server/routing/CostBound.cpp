#include "routing/CostBound.h"

#include "routing/Frontier.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

/// What a passage's landmark's cost, as stored, says of the way from the landmark to the node:
/// none leads to an offing.
double fromPassageLandmark(PassageLandmark::Cost cost)
{
    return cost == PassageLandmark::UNREACHABLE || (cost & PassageLandmark::OF_OFFING)
               ? std::numeric_limits<double>::infinity()
               : cost;
}

/// And of the way from the node to the landmark.
double toPassageLandmark(PassageLandmark::Cost cost)
{
    cost &= ~PassageLandmark::OF_OFFING;
    return cost == PassageLandmark::UNREACHABLE ? std::numeric_limits<double>::infinity() : cost;
}

/// What a landmark's cost, as stored, says of the way from the landmark: none leads to an offing.
float fromLandmark(float stored)
{
    return stored < 0 ? INFINITE : stored;
}

/// The larger, where a term that is not a number counts for nothing.
auto larger(auto best, decltype(best) term)
{
    return best < term ? term : best;
}

} // namespace

CostBound::CostBound(const SeaGraph &graph, GateSet closed, const Vector &end,
                     std::span<const Finish> finishes, std::span<const float> restOfWay,
                     GateSet restClosed)
    : m_graph(graph),
      m_end(end),
      m_landmarks(bestFor(graph, closed)),
      m_asksLandmarks(m_landmarks && (restOfWay.empty() || (m_landmarks->closed & ~restClosed))),
      m_restOfWay(restOfWay)
{
    const GateSet known = m_landmarks ? m_landmarks->closed : 0;
    for (const PassageLandmark &landmark : graph.passageLandmarks) {
        if (!((closed & ~known) >> landmark.gate & 1) || (landmark.closed & ~closed))
            continue;
        Passage &passage =
            m_passages.emplace_back(&landmark, Frontier::UNREACHED, -Frontier::UNREACHED);
        for (const Finish &finish : finishes) {
            const PassageLandmark::Cost cost = landmark.costs[finish.node];
            passage.fromLandmark =
                std::min(passage.fromLandmark, fromPassageLandmark(cost) + finish.cost);
            passage.toLandmark =
                std::max(passage.toLandmark, toPassageLandmark(cost) - finish.cost);
        }
    }
    if (!m_landmarks)
        return;
    std::fill_n(m_reference.begin(), COUNT, INFINITE);
    std::fill_n(m_reference.begin() + COUNT, COUNT, -INFINITE);
    for (const Finish &finish : finishes) {
        const Landmarks::Costs &costs = m_landmarks->costs[finish.node];
        for (std::size_t i = 0; i < COUNT; ++i) {
            m_reference[i] = std::min(m_reference[i], float(fromLandmark(costs[i]) + finish.cost));
            m_reference[COUNT + i] =
                std::max(m_reference[COUNT + i], float(std::abs(costs[i]) - finish.cost));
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
    double bound = m_asksLandmarks       ? landmarkBound(node)
                   : m_restOfWay.empty() ? milesFrom(node)
                                         : 0;
    for (const Passage &passage : m_passages)
        bound = std::max(bound, passageBound(passage, node));
    return m_restOfWay.empty() ? bound : std::max(bound, double(m_restOfWay[node]));
}

double CostBound::passageBound(const Passage &passage, NodeIndex node) const
{
    // Here an end that the landmark cannot reach makes infinity, for what the landmark reaches
    // cannot reach the end either while the passage is closed: a sea whose only way out it is.
    const PassageLandmark::Cost cost = passage.landmark->costs[node];
    const double bound = larger(passage.fromLandmark - fromPassageLandmark(cost),
                                toPassageLandmark(cost) - passage.toLandmark);
    return bound - 2 * PassageLandmark::ROUNDING;
}

double CostBound::landmarkBound(NodeIndex node) const
{
    // The triangle inequality, both ways round. No edge leads to an offing, so the first half
    // counts for nothing there; an offing's costs are all negated. Lane by lane, so that the
    // compiler can take several at once; a term that is not a number counts for nothing.
    const Landmarks::Costs &costs = m_landmarks->costs[node];
    std::array<float, LANES> best;
    best.fill(-INFINITE);
    if (std::signbit(costs[0])) {
        for (std::size_t i = 0; i < COUNT; i += LANES) {
            for (std::size_t lane = 0; lane < LANES; ++lane)
                best[lane] = larger(best[lane], -costs[i + lane] - m_reference[COUNT + i + lane]);
        }
    } else {
        for (std::size_t i = 0; i < COUNT; i += LANES) {
            for (std::size_t lane = 0; lane < LANES; ++lane) {
                const float viaLandmark = m_reference[i + lane] - costs[i + lane];
                const float toLandmark = costs[i + lane] - m_reference[COUNT + i + lane];
                best[lane] = larger(larger(best[lane], viaLandmark), toLandmark);
            }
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
