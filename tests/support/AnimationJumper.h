#pragma once

#include <QAnimationDriver>

namespace brellix::test {

/// While this lives, animations stand still until it moves them, however fast the machine is.
class AnimationJumper final : public QAnimationDriver
{
public:
    AnimationJumper() { install(); }

    /// Further than any animation lasts that has an end.
    void jump()
    {
        m_elapsed += 5000;
        if (isRunning())
            advance();
    }

    qint64 elapsed() const override { return m_elapsed; }

private:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

    qint64 m_elapsed = 0;
};

} // namespace brellix::test
