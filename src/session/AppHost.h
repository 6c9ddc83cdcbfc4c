#pragma once

#include "session/ScreenId.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

namespace brellix {

/// The buttons of the top tab bar, from the left.
enum class Tab { None = -1, SideMenu, Map, PortRotation, Cargo, Bunker, Report };

/// What the advert overlay says that the application is busy with.
enum class AdMode { Loading = 1, Calculating = 2 };

/// The application object as the layers below it know it. There is one at a time, found through
/// `current` for as long as it lives.
class AppHost
{
    Q_DISABLE_COPY_MOVE(AppHost)

public:
    static AppHost &current();

    /// Shows the screen over the distance screen or in place of another.
    virtual void pushView(ScreenId screen) = 0;
    /// Does what a tap on the tab does.
    virtual void switchTopBar(Tab tab) = 0;
    /// Marks the tab as the selected one and does nothing else.
    virtual void selectTopButton(Tab tab) = 0;
    virtual void enableTopButton(Tab tab, bool enabled) = 0;
    /// Applies and stores the language; anything but "zh_CN" means English.
    virtual void initLocale(const QString &locale) = 0;

    virtual void hideNumberKeyboard() = 0;
    /// The height of the window while the keypad is closed.
    virtual double defaultHeight() const = 0;

    /// With 0 seconds the message stays until the user closes it, or until `source`, what raised
    /// it, has it closed. One that a screen raised also closes once that screen is left.
    virtual void showAlertMsg(const QString &text, double seconds = 0,
                              const QObject *source = nullptr) = 0;
    /// For once what failed has worked: closes the messages that stay which `source` raised.
    virtual void closeAlertMsgs(const QObject *source) = 0;
    /// Tells the guest that this is not open to the guest account.
    virtual void showAlertToDemo() = 0;

    /// Takes the `data` of a successful LoginReply. False when it holds no readable user data.
    virtual bool loginSuccess(const QJsonObject &data, bool reloadPorts = false) = 0;
    /// Signs in with the remembered login, then runs the callback. When that fails the login screen
    /// opens and the callback is dropped.
    virtual void defaultSignIn(std::function<void()> afterCallback = {}) = 0;
    /// `kicked` adds the notice that the account has signed in elsewhere.
    virtual void loginOut(bool kicked = false) = 0;

    virtual void showAd(AdMode mode) = 0;
    /// Asks for an advert that suits the port, or with "" for any advert.
    virtual void setAdUrl(const QString &portID) = 0;
    virtual bool allowShowAd() const = 0;
    virtual void setAllowShowAd(bool allow) = 0;

protected:
    AppHost();
    ~AppHost();
};

} // namespace brellix
