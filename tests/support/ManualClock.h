#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <map>

namespace brellix::test {

/// A clock that stands still until it is moved.
class ManualClock final : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    void after(std::chrono::milliseconds delay, QObject *owner, Action action) override;
    void every(std::chrono::milliseconds period, QObject *owner, Action action) override;

    /// Moves on, running what falls due on the way, each action at its own time.
    void advance(std::chrono::milliseconds span);
    /// Sets the date; the delays under way keep the time they have left.
    void setNow(const QDateTime &now) { m_now = now; }

private:
    struct Timer
    {
        QPointer<QObject> owner;
        Action action;
    };

    void moveTo(std::chrono::milliseconds elapsed);

    QDateTime m_now{QDate(2027, 3, 1), QTime(8, 0)};
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::chrono::milliseconds, Timer> m_timers;
};

} // namespace brellix::test
