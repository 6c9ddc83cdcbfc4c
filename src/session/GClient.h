#pragma once

#include "platform/Singleton.h"
#include "platform/Texts.h"
#include "session/UserInfo.h"

#include <QJsonObject>
#include <QObject>

namespace brellix {

/// The session: who is signed in, in which language and on what scale of screen. Nothing of it
/// outlives the run.
class GClient final : public QObject, public Singleton<GClient>
{
    Q_OBJECT

public:
    static constexpr char LOGIN_STATE_LOGGED[] = "1";
    static constexpr char LOGIN_STATE_LOGGED_OUT[] = "2";

    explicit GClient(singletonEnforcer) {}

    /// Fills the session from the `data` of a successful LoginReply. Gives false, and changes
    /// nothing, when that holds no user data.
    bool initOperLoginData(const QJsonObject &data);

    /// The screen's DPI class divided by 240, the density that all sizes are written for.
    double dpiRate() const { return m_dpiRate; }
    void setDpiRate(double rate);

    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    bool isChinese() const { return m_locale == Texts::CHINESE; }

    /// False for the rest of the run once an account that failed the service's check signs in.
    bool isCheckPass() const { return m_isCheckPass; }
    QString currentOperID() const { return m_currentOperID; }

    bool isDemoUser() const;
    /// The user's name as the screens show it; the service names its guest in one language.
    QString userName() const;
    /// Whether the service knows a newer version than the installed one.
    bool isNeedUpdate() const;
    bool isIOS() const;
    QString personalPic() const { return "assets/photo_default.gif"; }

    /// Empty until the first login.
    QString loginState;
    UserInfo userInfo;

    // The service's time of the last deletion and the last change that the local port database has
    // taken, in milliseconds since 1970.
    qint64 portDelSyncTime = 0;
    qint64 portUpdateSyncTime = 0;

signals:
    void dpiRateChanged();
    void localeChanged();
    void isCheckPassChanged();
    void currentOperIDChanged();

private:
    template <typename T>
    void assign(T &property, const T &value, void (GClient::*changed)());

    double m_dpiRate = 1;
    QString m_locale = Texts::ENGLISH;
    bool m_isCheckPass = true;
    QString m_currentOperID;
};

} // namespace brellix
