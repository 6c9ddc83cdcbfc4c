#include "application/Measures.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace brellix::bench;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    Figures figures;
    for (const auto measure : {measureLaunch, measureMap, measureDistanceReply, measurePortList,
                               measureSections, measureHistory})
        measure(figures);
    // A figure is worth nothing if a step on the way to it went wrong.
    return testing::Test::HasFailure() ? EXIT_FAILURE : figures.exitCode();
}
