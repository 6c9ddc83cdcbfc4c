#pragma once

#include "routing/SeaGraph.h"

#include <QCoreApplication>

namespace brellix::test {

/// The sea graph that the build made, read once for all the tests.
inline const routing::SeaGraph &graph()
{
    static const routing::SeaGraph graph =
        routing::SeaGraph::read(
            (QCoreApplication::applicationDirPath() + "/service-data/").toStdString()
            + routing::SeaGraph::FILE_NAME)
            .value();
    return graph;
}

} // namespace brellix::test
