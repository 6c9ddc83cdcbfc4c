/*
 * Puts the application's delays on Qt's event loop, each bound to an owner whose destruction
 * cancels it.
 */
#include "platform/Clock.h"

#include <QTimer>

namespace brellix {

void Clock::nextFrame(QObject *owner, Action action)
{
    // Queued even on the owner's own thread, so the action never runs inside the caller.
    QMetaObject::invokeMethod(owner, std::move(action), Qt::QueuedConnection);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::after(std::chrono::milliseconds delay, QObject *owner, Action action)
{
    QTimer::singleShot(delay, Qt::PreciseTimer, owner, std::move(action));
}

void SystemClock::every(std::chrono::milliseconds period, QObject *owner, Action action)
{
    // As the owner's child, the timer repeats until the owner is destroyed.
    auto *timer = new QTimer(owner);
    timer->callOnTimeout(owner, std::move(action));
    timer->start(period);
}

} // namespace brellix
