/*
 * Measures how the application copes with 20,000 ports: first how long a sync keeps the UI thread
 * from its timers, then how fast typed letters narrow the list. The second builds on the first,
 * since the names are searched among the ports that the sync has brought.
 */
#include "Programs.h"
#include "application/Frames.h"
#include "application/Measures.h"
#include "application/WorldVoyage.h"
#include "localdb/PortDbService.h"
#include "localdb/SQLService.h"
#include "support/VoyageSteps.h"
#include "tables/PortTable.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace brellix::bench {
namespace {

constexpr int PORT_COUNT = 20'000;

/// The real ports over and over, every one under a new name so that the sync has to bring it.
QByteArray longPortTable()
{
    const QList<server::Port> ports =
        server::readPortTable(besideProgram("service-data/ports.csv")).rows;
    QString table = "id,name,country,lat,lon\n";
    for (int id = 1; id <= PORT_COUNT; ++id) {
        // Starts again at the first port when the real ones run out; the id in the name keeps the
        // copies apart.
        const server::Port &port = ports[(id - 1) % ports.size()];
        table += QString("%1,%2 %1,%3,%4,%5\n")
                     .arg(QString::number(id), port.name, port.country, QString::number(port.lat),
                          QString::number(port.lon));
    }
    return table.toUtf8();
}

/// The longest time for which the UI thread could not attend to a timer, until the ports are
/// listed.
double longestHoldOfSync(test::Journey &user)
{
    QEventLoop loop;
    QElapsedTimer sinceBeat;
    double longest = 0;
    QTimer heart;
    heart.setTimerType(Qt::PreciseTimer);
    heart.callOnTimeout([&] {
        // The gap since the last beat is about 1 ms when the thread is free; a single gap of 37 ms
        // makes the result at least 37.
        longest = std::max(longest, sinceBeat.nsecsElapsed() / 1e6);
        sinceBeat.start();
        if (PortDbService::getInstance().portArr().size() == PORT_COUNT)
            loop.exit();
    });
    // After two minutes the result is not a number, which atMost counts as a miss.
    QTimer::singleShot(2min, &loop, [&loop] { loop.exit(EXIT_FAILURE); });

    heart.start(1ms);
    // Started before the sign-in, so that work done inside that call counts as a hold too.
    sinceBeat.start();
    user.app().defaultSignIn();
    return loop.exec() == EXIT_SUCCESS ? longest : NAN;
}

void typePortNames(test::Journey &user, Frames &frames)
{
    for (const QString &name : ROUND_THE_WORLD) {
        user.fill("portCbx", "");
        for (const char letter : name.toLatin1()) {
            frames.time([&] { QTest::keyClick(&user.window(), letter); },
                        [] { return SQLService::getInstance().isIdle(); });
        }
        // Only the start is compared, as the names in the long table end in a number.
        EXPECT_THAT(user.text("pickRow[0]").toStdString(), testing::StartsWith(name.toStdString()));
    }
}

} // namespace

void measurePortList(Figures &figures)
{
    test::Journey user;
    user.startSignedIn();
    pickPorts(user, ROUND_THE_WORLD);
    calculate(user);
    user.service().putFile("ports.csv", longPortTable());
    user.service().restart();

    figures.atMost("Ports: longest hold of the UI thread in a sync of 20,000",
                   longestHoldOfSync(user), 50, "ms");
    Frames frames(user);
    typePortNames(user, frames);
    frames.report(figures, "Ports: a key to the list, among 20,000");
}

} // namespace brellix::bench
