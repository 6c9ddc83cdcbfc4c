#include "platform/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>

namespace brellix {
namespace {

/// Writing to a pipe is among the few things that a signal handler may do.
int pipeEnds[2];

void wakeEventLoop(int)
{
    [[maybe_unused]] const auto written = write(pipeEnds[1], "", 1);
}

} // namespace

void quitOnSignal()
{
    if (pipe(pipeEnds) != 0)
        return;
    auto *notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
    std::signal(SIGTERM, wakeEventLoop);
    std::signal(SIGINT, wakeEventLoop);
}

} // namespace brellix
