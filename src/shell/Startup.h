#pragma once

#include "shell/Introduction.h"

namespace brellix {

/// What happens between the launch and the first screen that the user works with.
class Startup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The start-up belongs to the application object.")
    Q_PROPERTY(bool splashShown READ isSplashShown NOTIFY splashClosed)
    /// All but the splash is laid out only then, so that the window opens sooner.
    Q_PROPERTY(bool splashDrawn MEMBER m_splashDrawn NOTIFY splashDrawnChanged)
    Q_PROPERTY(brellix::PictureBox *screenImg READ screenImg CONSTANT)
    Q_PROPERTY(brellix::Introduction *introduction READ introduction CONSTANT)

public:
    using QObject::QObject;

    bool isSplashShown() const { return m_splashShown; }
    PictureBox *screenImg() { return &m_screenImg; }
    Introduction *introduction() { return &m_introduction; }

    /// Reads the advert switch.
    void preinit();
    /// Applies the rest of what is stored and starts the first requests, before any screen exists.
    void init();
    /// Starts the splash's time and signs in or asks the user to, once the credentials can be read.
    /// It runs once the window is shown.
    void onApplicationComplete();
    void onFirstFrame();

signals:
    void splashDrawnChanged();
    void splashClosed();

private:
    void closeSplash();
    void doCloseSplash();

    PictureBox m_screenImg{this};
    Introduction m_introduction{this};
    bool m_splashShown = true;
    bool m_splashDrawn = false;
};

} // namespace brellix
