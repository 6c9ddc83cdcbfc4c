/*
 * Runs an action, waits for its effect and draws one frame on the spot, keeping the whole time as
 * a sample. report() boils the samples down to one percentile.
 */
#include "application/Frames.h"

#include <QSignalSpy>
#include <QTest>

namespace brellix::bench {

void Frames::time(const std::function<void()> &action, const std::function<bool()> &isDone)
{
    const QSignalSpy shown(&m_window, &QQuickWindow::frameSwapped);
    m_times.push_back(millisecondsOf([&] {
        action();
        while (isDone && !isDone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        draw();
    }));
    EXPECT_FALSE(shown.isEmpty()) << "Nothing was drawn.";
}

void Frames::timeTap(QPoint position)
{
    QTest::mousePress(&m_window, Qt::LeftButton, {}, position);
    // Draws the pressed look beforehand, so that the release is not charged for it.
    draw();
    time([&] { QTest::mouseRelease(&m_window, Qt::LeftButton, {}, position); });
}

void Frames::report(Figures &figures, const std::string &name) const
{
    figures.atMost(name + ", 95th percentile", percentile(m_times, 95), 16, "ms");
}

void Frames::draw()
{
    test::handleEvents();
    // Sent rather than posted, so it is handled before draw() returns.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_window, &update);
}

} // namespace brellix::bench
