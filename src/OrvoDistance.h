/*
 * Joins startup, navigation, sign-in, adverts and the keypad into one application object, which
 * QML reads through constant properties and lower layers call as an AppHost. Many overrides just
 * hand the call to the part concerned. The parts are members and live as long as this object; the
 * window is made in the constructor's body, once they exist.
 */
#pragma once

#include "session/AppHost.h"
#include "shell/Adverts.h"
#include "shell/KeypadHost.h"
#include "shell/MainWindow.h"
#include "shell/Navigator.h"
#include "shell/SignIn.h"
#include "shell/Startup.h"

namespace brellix {

/// The application object. Constructing it starts the application and shows its window; the
/// Platform must outlive it. The layers below reach it as the AppHost.
class OrvoDistance : public QObject, public AppHost
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one, and it has made the window.")
    Q_PROPERTY(brellix::Startup *startup READ startup CONSTANT)
    Q_PROPERTY(brellix::Navigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(brellix::SignIn *signIn READ signIn CONSTANT)
    Q_PROPERTY(brellix::Adverts *adverts READ adverts CONSTANT)
    Q_PROPERTY(brellix::KeypadHost *keypadHost READ keypadHost CONSTANT)

public:
    OrvoDistance();

    Startup *startup() { return &m_startup; }
    Navigator *navigator() { return &m_navigator; }
    SignIn *signIn() { return &m_signIn; }
    Adverts *adverts() { return &m_adverts; }
    KeypadHost *keypadHost() { return &m_keypadHost; }
    // Needs m_window to be set, which happens partway through the constructor. defaultHeight tests
    // m_window first and falls back to the height of the device's screen.
    QQuickWindow &window() const { return m_window->window(); }

    void pushView(ScreenId screen) override { m_navigator.pushView(screen); }
    void switchTopBar(Tab tab) override { m_navigator.switchTopBar(tab); }
    void selectTopButton(Tab tab) override { m_navigator.topBar()->select(tab); }
    void enableTopButton(Tab tab, bool enabled) override;
    void initLocale(const QString &locale) override;

    void hideNumberKeyboard() override { m_keypadHost.hideNumberKeyboard(); }
    double defaultHeight() const override;

    void showAlertMsg(const QString &text, double seconds = 0,
                      const QObject *source = nullptr) override;
    void closeAlertMsgs(const QObject *source) override;
    void showAlertToDemo() override;

    bool loginSuccess(const QJsonObject &data, bool reloadPorts = false) override;
    void defaultSignIn(std::function<void()> afterCallback = {}) override;
    void loginOut(bool kicked = false) override { m_signIn.loginOut(kicked); }

    void showAd(AdMode mode) override { m_adverts.showAd(mode); }
    void setAdUrl(const QString &portID) override { m_adverts.setAdUrl(portID); }
    bool allowShowAd() const override { return m_adverts.allowShowAd; }
    void setAllowShowAd(bool allow) override { m_adverts.allowShowAd = allow; }

private:
    // Runs once from the constructor and again on each reactivated signal of the window: the
    // loading advert first, then the user alert 3.5 seconds later.
    void onAppOpen();

    KeypadHost m_keypadHost{this};
    Adverts m_adverts{this};
    Navigator m_navigator{this};
    // SignIn is given m_navigator, so it must stay declared after it: members are built in the
    // order of declaration and destroyed in reverse.
    SignIn m_signIn{m_navigator, this};
    Startup m_startup{this};
    /// The last, so that the layouts end before what they show.
    std::optional<MainWindow> m_window;
};

} // namespace brellix
