/*
 * Keeps delayed actions in a map ordered by due time, which `advance` empties up to its end.
 */
#include "support/ManualClock.h"

using std::chrono::milliseconds;

namespace brellix::test {

void ManualClock::after(milliseconds delay, QObject *owner, Action action)
{
    m_timers.emplace(m_elapsed + delay, Timer{owner, std::move(action)});
}

void ManualClock::every(milliseconds period, QObject *owner, Action action)
{
    after(period, owner, [=, this] {
        // Registered again while the clock stands at the due time, so a period of 100 ms runs at
        // 100, 200 and 300 in one advance of 300.
        every(period, owner, action);
        action();
    });
}

void ManualClock::advance(milliseconds span)
{
    const milliseconds end = m_elapsed + span;
    while (!m_timers.empty() && m_timers.begin()->first <= end) {
        const auto due = m_timers.extract(m_timers.begin());
        moveTo(due.key());
        if (due.mapped().owner)
            due.mapped().action();
    }
    moveTo(end);
}

void ManualClock::moveTo(milliseconds elapsed)
{
    m_now = m_now.addMSecs((elapsed - m_elapsed).count());
    m_elapsed = elapsed;
}

} // namespace brellix::test
