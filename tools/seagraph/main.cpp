#include "seagraph/Network.h"
#include "seagraph/Survey.h"

#include <iostream>

using namespace brellix::routing;

namespace {

int fail(const std::string &message)
{
    std::cerr << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return fail("Usage: make-sea-graph LAND.shp DATA_FOLDER OUTPUT_FILE");

    Geography geography;
    if (const QString error = geography.read(argv[1], argv[2]); !error.isEmpty())
        return fail(error.toStdString());

    SeaGraph graph{
        .chart = surveyChart(geography),
        .gates = geography.gates,
        .routePoints = geography.routePoints,
    };
    const Network network(geography, graph.chart);
    const auto landlocked = network.landlockedChannels();
    for (const std::string &name : landlocked)
        std::cerr << "The channel " << name << " does not reach open water\n";
    if (!landlocked.empty())
        return 1;

    network.copyInto(graph);
    if (!graph.write(argv[3]))
        return fail(std::string(argv[3]) + ": cannot be written");
    return 0;
}
