#include "Programs.h"
#include "routing/SeaRouter.h"
#include "tables/PortTable.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace brellix::bench {
namespace {

constexpr int ROUTE_COUNT = 2000;
constexpr std::string_view USUAL_EXCLUSIONS = "-2,19665,53829,13567,25091,22445,61705";

void measureRoutes(const routing::SeaRouter &router, const QList<server::Port> &ports,
                   Figures &figures)
{
    QRandomGenerator random;
    const auto anyPort = [&] {
        const server::Port &port = ports[random.bounded(ports.size())];
        return routing::Position{port.lat, port.lon};
    };
    const routing::GateSet closed = router.gatesClosedBy(USUAL_EXCLUSIONS);
    std::vector<double> times;
    int failures = 0;
    for (int i = 0; i < ROUTE_COUNT; ++i) {
        times.push_back(
            millisecondsOf([&] { failures += !router.route(anyPort(), anyPort(), closed); }));
    }
    figures.atMost("Routing: median between two ports", percentile(times, 50), 5, "ms");
    figures.atMost("Routing: 95th percentile between two ports", percentile(times, 95), 25, "ms");
    figures.atMost("Routing: pairs of ports without a route", failures, 0, "");
}

int run()
{
    std::string error;
    const auto router =
        routing::SeaRouter::load(besideProgram("service-data").toStdString(), error);
    const auto ports = server::readPortTable(besideProgram("service-data/ports.csv"));
    if (!router || ports.rows.isEmpty()) {
        std::fprintf(stderr, "%s\n", router ? qPrintable(ports.error) : error.c_str());
        return 1;
    }

    Figures figures;
    measureRoutes(*router, ports.rows, figures);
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
