/*
 * Offers QML the two login texts, a pending flag for each kind of sign-in and the actions of the
 * screen. Both flags share one change signal.
 */
#pragma once

#include "views/View.h"

namespace brellix {

/// Signs in with an account or as the guest. It opens with the remembered login filled in.
class LoginView : public brellix::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(QString userName MEMBER m_userName NOTIFY typed)
    Q_PROPERTY(QString password MEMBER m_password NOTIFY typed)
    Q_PROPERTY(bool signingIn MEMBER m_signingIn NOTIFY pendingChanged)
    Q_PROPERTY(bool signingInAsGuest MEMBER m_signingInAsGuest NOTIFY pendingChanged)

public:
    explicit LoginView(QObject *parent = nullptr);

    Q_INVOKABLE void onSignIn();
    Q_INVOKABLE void onGuestSignIn();
    Q_INVOKABLE void onGoToSignUp() const;
    Q_INVOKABLE void onGotoGetPassword() const;

signals:
    // Emitted by the code that moc generates for the two text properties, when a different text is
    // written through them.
    void typed();
    void pendingChanged();

private:
    void takeGuestReply(const QString &text) const;
    void setPending(bool &call, bool pending);

    QString m_userName;
    QString m_password;
    // Guards onSignIn against a second call while one is running.
    bool m_signingIn = false;
    bool m_signingInAsGuest = false;
};

} // namespace brellix
