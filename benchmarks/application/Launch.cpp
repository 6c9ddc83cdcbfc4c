/*
 * Starts the application and a bare window as child processes in turn, and reads each one's log
 * until Qt reports a rendered frame. The application's limit is twice the median of the bare
 * window from the same run, so it follows the speed of the machine.
 */
#include "Programs.h"
#include "application/Measures.h"
#include "support/RealService.h"

namespace brellix::bench {
namespace {

constexpr int LAUNCH_COUNT = 15;

/// From the start of the process until Qt's render loop tells of a frame; infinite without one.
double millisecondsToFirstFrame(const QString &program, const QStringList &arguments,
                                QProcessEnvironment environment)
{
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);

    QByteArray log;
    const auto hasDrawn = [&log] { return log.contains("Frame rendered"); };
    const double time = millisecondsOf([&] {
        process.start(besideProgram(program), arguments);
        // Gives up when the process ends or stays silent for the 30 seconds that waitForReadyRead
        // allows by default. The log is kept whole, so the phrase is found even when split over
        // two reads.
        while (!hasDrawn() && process.waitForReadyRead())
            log += process.readAll();
    });
    process.kill();
    process.waitForFinished();
    return hasDrawn() ? time : INFINITY;
}

} // namespace

void measureLaunch(Figures &figures)
{
    const test::RealService service;
    const QTemporaryDir storage;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVO_ENDPOINT", service.endpoint());

    // They take turns, so that whatever else the machine does slows both alike.
    std::vector<double> empty, application;
    for (int launch = 0; launch < LAUNCH_COUNT; ++launch) {
        empty.push_back(millisecondsToFirstFrame("empty-window", {}, environment));
        application.push_back(
            millisecondsToFirstFrame("orvo-distance", {"--data-dir", storage.path()}, environment));
    }
    const double yardstick = percentile(empty, 50);
    figures.reference("Launch: an empty window's first frame, median", yardstick, "ms");
    // A median of 150 ms allows 300 ms. An infinite one would allow anything, so the limit becomes
    // 0 and the figure a miss.
    figures.atMost("Launch: first frame, median, within 2 times an empty window's",
                   percentile(application, 50), std::isfinite(yardstick) ? 2 * yardstick : 0, "ms");
}

} // namespace brellix::bench
