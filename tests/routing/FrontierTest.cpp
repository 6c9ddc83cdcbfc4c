#include "routing/Frontier.h"

#include <gmock/gmock.h>

#include <random>

using namespace brellix::routing;

namespace brellix::test {
namespace {

struct Arc
{
    Frontier::Index from;
    Frontier::Index to;
    double cost;
};

/// The cheapest cost to every place, by relaxing every arc until nothing changes.
std::vector<double> cheapestByRelaxing(std::size_t size, const std::vector<Arc> &arcs)
{
    std::vector<double> cost(size, Frontier::UNREACHED);
    cost[0] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (const Arc &arc : arcs) {
            if (cost[arc.from] + arc.cost < cost[arc.to]) {
                cost[arc.to] = cost[arc.from] + arc.cost;
                changed = true;
            }
        }
    }
    return cost;
}

// Many ways to each place, so that most are improved on while they wait and some after they were
// taken, which a bound that is admissible but not consistent brings about.
TEST(Frontier, FindsTheCheapestWayToEveryPlaceHoweverOftenItIsImproved)
{
    std::mt19937 random(7);
    for (const bool isConsistent : {true, false}) {
        constexpr std::size_t SIZE = 300;
        std::vector<Arc> arcs;
        std::vector<std::vector<Arc>> arcsFrom(SIZE);
        for (int i = 0; i < 3000; ++i) {
            const Arc arc{Frontier::Index(random() % SIZE), Frontier::Index(random() % SIZE),
                          double(1 + random() % 100)};
            arcs.push_back(arc);
            arcsFrom[arc.from].push_back(arc);
        }
        const std::vector<double> expected = cheapestByRelaxing(SIZE, arcs);
        // Never more than the cheapest way there from the start: admissible for a goal at the
        // start, and far from consistent when made up at random.
        const auto rest = [&](Frontier::Index place) {
            return isConsistent ? 0.0 : expected[place] * (random() % 100) / 100.0;
        };

        Frontier frontier(SIZE);
        frontier.offer(0, Frontier::START, 0);
        while (const auto place = frontier.takeBelow(Frontier::UNREACHED)) {
            for (const Arc &arc : arcsFrom[*place])
                frontier.offer(arc.to, *place, frontier.cost(*place) + arc.cost,
                               [&] { return rest(arc.to); });
        }
        for (Frontier::Index place = 0; place < SIZE; ++place) {
            ASSERT_EQ(frontier.cost(place), expected[place]) << place;
            if (expected[place] == Frontier::UNREACHED)
                continue;
            // Each step of the way back is an arc that costs what the step does.
            const auto path = frontier.pathTo(place);
            EXPECT_EQ(path.front(), 0u);
            for (std::size_t i = 1; i < path.size(); ++i) {
                const auto &from = arcsFrom[path[i - 1]];
                EXPECT_TRUE(std::ranges::any_of(from, [&](const Arc &arc) {
                    return arc.to == path[i]
                           && expected[path[i - 1]] + arc.cost == expected[path[i]];
                })) << place;
            }
        }
    }
}

TEST(Frontier, TakesPlacesInTheOrderOfTheirPromiseAndOnlyBelowTheLimit)
{
    Frontier frontier(5);
    frontier.offer(0, Frontier::START, 4, 1);
    frontier.offer(1, Frontier::START, 9);
    frontier.offer(2, Frontier::START, 2, 10);
    frontier.offer(3, Frontier::START, 3);
    frontier.offer(1, 3, 1); // Improved while it waits.
    frontier.offer(3, 0, 8); // Not an improvement.
    EXPECT_EQ(frontier.nextPromise(), 1);
    std::vector<Frontier::Index> taken;
    while (const auto place = frontier.takeBelow(12))
        taken.push_back(*place);
    EXPECT_THAT(taken, testing::ElementsAre(1, 3, 0));
    EXPECT_EQ(frontier.nextPromise(), 12);
    EXPECT_THAT(frontier.pathTo(1), testing::ElementsAre(3, 1));
}

TEST(Frontier, QueuesOnlyWhatPromisesLessThanItsLimitButNotesTheRest)
{
    Frontier frontier(3);
    frontier.queueOnlyBelow(10);
    frontier.offer(0, Frontier::START, 4, 7);
    frontier.offer(1, Frontier::START, 5, 5); // As much as the limit.
    frontier.offer(2, Frontier::START, 1, 2);
    EXPECT_EQ(frontier.cost(0), 4) << "What is kept out of the queue is still known.";
    frontier.offer(1, 2, 3); // Its rest was told when it was first reached.
    std::vector<Frontier::Index> taken;
    while (const auto place = frontier.takeBelow(Frontier::UNREACHED))
        taken.push_back(*place);
    EXPECT_THAT(taken, testing::ElementsAre(2, 1));
    EXPECT_THAT(frontier.pathTo(1), testing::ElementsAre(2, 1));

    frontier.reset(std::vector<Frontier::Index>{0, 1, 2});
    frontier.offer(0, Frontier::START, 4, 7);
    EXPECT_EQ(frontier.takeBelow(Frontier::UNREACHED), 0) << "A reset lifts the limit.";
}

// A reset forgets only the places that it is given, so the search must name every one it reached.
TEST(Frontier, SearchesAgainAfterAResetAsIfNew)
{
    struct Search
    {
        std::vector<Frontier::Index> reached;
        std::vector<Frontier::Index> taken;
    };
    const auto search = [](Frontier &frontier, Frontier::Index start, double limit) {
        Search search;
        frontier.offer(start, Frontier::START, 0);
        search.reached.push_back(start);
        while (const auto place = frontier.takeBelow(limit)) {
            search.taken.push_back(*place);
            // Along a line of ten places; one before the first wraps round past the last.
            for (const Frontier::Index next : {*place - 1, *place + 1}) {
                if (next >= 10)
                    continue;
                if (frontier.cost(next) == Frontier::UNREACHED)
                    search.reached.push_back(next);
                frontier.offer(next, *place, frontier.cost(*place) + 1);
            }
        }
        return search;
    };
    Frontier used(10);
    // Stops with places still waiting, which must not linger either.
    used.reset(search(used, 2, 3).reached);
    Frontier fresh(10);
    EXPECT_EQ(search(used, 7, Frontier::UNREACHED).taken,
              search(fresh, 7, Frontier::UNREACHED).taken);
    for (Frontier::Index place = 0; place < 10; ++place)
        EXPECT_EQ(used.cost(place), fresh.cost(place)) << place;
}

} // namespace
} // namespace brellix::test
