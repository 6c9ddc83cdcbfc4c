#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

class QObject;

namespace brellix {

/// The time and every delay of the application, so that a test can move both.
/// An action runs on the UI thread, and not at all once its owner is gone.
class Clock
{
public:
    using Action = std::function<void()>;

    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    virtual void after(std::chrono::milliseconds delay, QObject *owner, Action action) = 0;
    virtual void every(std::chrono::milliseconds period, QObject *owner, Action action) = 0;

    /// Runs the action once the events already waiting have been handled.
    void nextFrame(QObject *owner, Action action);
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    void after(std::chrono::milliseconds delay, QObject *owner, Action action) override;
    void every(std::chrono::milliseconds period, QObject *owner, Action action) override;
};

} // namespace brellix
