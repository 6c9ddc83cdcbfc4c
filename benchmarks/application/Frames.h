#pragma once

#include "Figures.h"
#include "support/Journey.h"

namespace brellix::bench {

/// Times actions of the user, each from its start to the end of the frame that shows its effect.
/// The frame is drawn at once: the wait for a screen's refresh is not the application's doing.
class Frames
{
public:
    explicit Frames(test::Journey &user) : m_window(user.window()) {}

    /// The effect has come once `isDone` holds, or else once the waiting events are handled. An
    /// action that leaves nothing to draw is a failure.
    void time(const std::function<void()> &action, const std::function<bool()> &isDone = {});
    /// Times the lifting of the finger, which is what a button acts on.
    void timeTap(QPoint position);

    /// Nineteen in twenty must fit in a frame of a 60 Hz screen.
    void report(Figures &figures, const std::string &name) const;

private:
    void draw();

    QQuickWindow &m_window;
    std::vector<double> m_times;
};

} // namespace brellix::bench
