#include "Fail.h"
#include "seagraph/Harbours.h"
#include "seagraph/Landmarks.h"
#include "seagraph/Network.h"
#include "seagraph/NodeOrder.h"
#include "seagraph/Survey.h"
#include "tables/PortTable.h"

#include <QCoreApplication>

namespace brellix::routing {
namespace {

/// The router keeps landmarks, and the ways out of the ports' harbours, for these sets of
/// exclusions: none; what the application avoids unless told otherwise, which most requests
/// therefore close; and that without the anti-piracy areas, as distance tables reckon.
constexpr std::string_view COMMON_EXCLUSIONS[] = {
    "",
    "-2,19665,53829,13567,25091,22445,61705",
    "19665,53829,13567,25091,22445,61705",
};

/// Those of `COMMON_EXCLUSIONS` that most requests close.
constexpr std::size_t USUAL_EXCLUSIONS = 1;

int run(const QStringList &arguments)
{
    if (arguments.size() != 4)
        return fail("Usage: make-sea-graph LAND.shp DATA_FOLDER NEW.bin");

    Geography geography;
    if (const QString error = geography.read(arguments[1], arguments[2]); !error.isEmpty())
        return fail(error);

    SeaGraph graph{
        .chart = surveyChart(geography),
        .gates = geography.gates,
        .routePoints = geography.routePoints,
    };
    const Network network(geography, graph.chart);
    if (const QStringList names = network.landlockedChannels(); !names.isEmpty())
        return fail("These channels do not reach open water: " + names.join(", "));

    if (const QStringList names = network.deadEndedChannels(); !names.isEmpty())
        return fail("These channels lead nowhere at one end: " + names.join(", "));

    const auto portTable = server::readPortTable(arguments[2] + "/ports.csv");
    if (!portTable.error.isEmpty())
        return fail(portTable.error);

    network.copyInto(graph);
    std::vector<GateSet> closedSets;
    for (const std::string_view codes : COMMON_EXCLUSIONS)
        closedSets.push_back(gatesClosedBy(graph.gates, codes));
    std::vector<FoundLandmarks> landmarks;
    for (const GateSet closed : closedSets) {
        landmarks.push_back(findLandmarks(graph, closed));
        graph.landmarks.push_back(landmarks.back().landmarks);
    }
    graph.passageLandmarks = findPassageLandmarks(graph, landmarks[USUAL_EXCLUSIONS]);
    std::vector<Position> ends;
    for (const server::Port &port : portTable.rows)
        ends.push_back({port.lat, port.lon});
    findHarbours(graph, ends, closedSets);
    numberByPlace(graph);
    if (!graph.write(arguments[3].toStdString()))
        return fail(arguments[3] + ": cannot be written");
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brellix::routing

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    return brellix::routing::run(QCoreApplication::arguments());
}
