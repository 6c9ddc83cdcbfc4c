#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

using namespace std::chrono_literals;

namespace brellix::test {

bool waitUntil(const std::function<bool()> &condition)
{
    // Only a failing test waits this long, so it is generous to a busy machine.
    const QDeadlineTimer deadline(60s);
    for (handleEvents(); !condition(); handleEvents()) {
        if (deadline.hasExpired())
            return false;
        QThread::usleep(200);
    }
    return true;
}

void handleEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace brellix::test
