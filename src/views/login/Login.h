#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

class QObject;

namespace brellix {

/// A user id and a password, in the form in which they are sent and remembered.
class Login
{
public:
    /// Takes the texts as they were typed.
    Login(const QString &userId, const QString &password);

    /// Signs in, or tells the user why that failed: the screen `owner`, if it is one, closes that
    /// message when it is left. `ended` runs first in either case.
    void signIn(
        QObject *owner, std::function<void()> ended = [] {}) const;

    /// Remembers this login and hands the `data` of a successful LoginReply to the application.
    void loginSuccess(const QJsonObject &data, const QObject *owner = nullptr) const;

private:
    void takeReply(const QString &text, const QObject *owner) const;

    QString m_userId;
    QString m_password;
};

} // namespace brellix
