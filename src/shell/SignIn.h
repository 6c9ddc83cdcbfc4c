#pragma once

#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace brellix {

class Navigator;

/// Takes the application into the signed-in state and out of it. AppHost describes the operations.
class SignIn : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sign-in belongs to the application object.")

public:
    /// To be made before the start-up stores a language.
    SignIn(Navigator &navigator, QObject *parent);

    bool loginSuccess(const QJsonObject &data, bool reloadPorts);
    void defaultSignIn(std::function<void()> afterCallback);
    void loginOut(bool kicked);

    /// The button in the side menu's header: it logs out whoever is signed in.
    Q_INVOKABLE void gotoLogin();

private:
    /// Leaves the login screen the only way on, as after a logout.
    void closeWays();
    /// Where a silent sign-in was refused.
    void refuseEntry();
    void startNewVoyage();

    Navigator &m_navigator;
    /// The language that was stored when the run began; "" for none.
    const QString m_langCookie;
};

} // namespace brellix
