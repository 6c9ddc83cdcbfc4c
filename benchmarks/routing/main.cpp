/*
 * Checks how fast sea routes are found, and that they are found at all, with the router loaded
 * directly rather than through the service. run() loads the router and the ports once and lends
 * them to both measures: one over random pairs of ports, the other over legs that touch an
 * offshore terminal. Making the graph anew comes last and writes to a temporary folder.
 */
#include "Programs.h"
#include "routing/Approaches.h"
#include "routing/SeaRouter.h"
#include "tables/PortTable.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace brellix::bench {
namespace {

constexpr int ROUTE_COUNT = 2000;
constexpr int TERMINAL_LEGS = 100;
constexpr std::string_view USUAL_EXCLUSIONS = "-2,19665,53829,13567,25091,22445,61705";

void measureRoutes(const routing::SeaRouter &router, const QList<server::Port> &ports,
                   Figures &figures)
{
    // Has the default seed, so each run draws the same ports and the figures stay comparable.
    QRandomGenerator random;
    const auto anyPort = [&] {
        const server::Port &port = ports[random.bounded(ports.size())];
        return routing::Position{port.lat, port.lon};
    };
    // Worked out once here, so that reading the exclusions is not part of a route's time.
    const routing::GateSet closed = router.gatesClosedBy(USUAL_EXCLUSIONS);
    std::vector<double> times;
    int failures = 0;
    for (int i = 0; i < ROUTE_COUNT; ++i) {
        times.push_back(
            millisecondsOf([&] { failures += !router.route(anyPort(), anyPort(), closed); }));
    }
    figures.atMost("Routing: median between two ports", percentile(times, 50), 1.5, "ms");
    figures.atMost("Routing: 95th percentile between two ports", percentile(times, 95), 6, "ms");
    figures.atMost("Routing: pairs of ports without a route", failures, 0, "");
}

/// Legs to and from the offshore terminals, each of which sees far across the open sea.
void measureTerminals(const routing::SeaRouter &router, const QList<server::Port> &ports,
                      Figures &figures)
{
    // Read for its chart, which tells whether a port lies in the open sea.
    const auto graph = routing::SeaGraph::read(besideProgram("service-data").toStdString() + "/"
                                               + routing::SeaGraph::FILE_NAME);
    std::vector<routing::Position> terminals;
    for (const server::Port &port : ports) {
        const routing::Position position{port.lat, port.lon};
        if (routing::isInOpenSea(routing::toVector(position), graph->chart))
            terminals.push_back(position);
    }
    // Both figures are left out then; the loop below divides by the number of terminals.
    if (terminals.empty())
        return;

    QRandomGenerator random;
    const routing::GateSet closed = router.gatesClosedBy(USUAL_EXCLUSIONS);
    int failures = 0;
    // One time for all the legs together: the limit of 2,000 ms allows 20 ms to a leg on average.
    const double milliseconds = millisecondsOf([&] {
        for (int i = 0; i < TERMINAL_LEGS; ++i) {
            const server::Port &port = ports[random.bounded(ports.size())];
            // Goes through the terminals in turn and starts over: with 30 of them, leg 30 takes
            // the first again. Odd legs set out from the terminal, even ones arrive there.
            const routing::Position terminal = terminals[i % terminals.size()];
            const routing::Position other{port.lat, port.lon};
            failures += !(i % 2 ? router.route(terminal, other, closed)
                                : router.route(other, terminal, closed));
        }
    });
    figures.atMost("Routing: " + std::to_string(TERMINAL_LEGS)
                       + " legs to or from offshore terminals",
                   milliseconds, 2000, "ms");
    figures.atMost("Routing: of those, legs without a route", failures, 0, "");
}

int run()
{
    std::string error;
    std::unique_ptr<const routing::SeaRouter> router;
    const double loading = millisecondsOf([&] {
        router = routing::SeaRouter::load(besideProgram("service-data").toStdString(), error);
    });
    const auto ports = server::readPortTable(besideProgram("service-data/ports.csv"));
    if (!router || ports.rows.isEmpty()) {
        // Without a router the reason is in error, otherwise in the port table.
        std::fprintf(stderr, "%s\n", router ? qPrintable(ports.error) : error.c_str());
        return 1;
    }

    Figures figures;
    figures.atMost("Routing: reading the sea graph", loading, 100, "ms");
    measureRoutes(*router, ports.rows, figures);
    measureTerminals(*router, ports.rows, figures);
    const QTemporaryDir folder;
    figures.atMost("Routing: making the sea graph",
                   secondsToMake("sea-graph", folder.filePath("graph")), 120, "s");
    return figures.exitCode();
}

} // namespace
} // namespace brellix::bench

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    return brellix::bench::run();
}
