/*
 * Fills the session from a login reply and answers questions about the user, the language and the
 * installed version from it. The signalled properties go through assign, which stores the value
 * first and signals only a real change. A login sets loginState and userInfo before the first
 * signal, so that slots already read the new user.
 */
#include "session/GClient.h"

#include "data/LocalDataManager.h"

#include <QJsonDocument>

#include <cmath>

namespace brellix {
namespace {

UserInfo readUserInfo(const QJsonObject &login)
{
    // The service sends some of these as numbers.
    const auto text = [&](const char *key) { return login[key].toVariant().toString(); };
    return {
        .OperID = text("operid"),
        .UserID = text("userid"),
        .OperName = text("opername"),
        .OperType = text("opertype"),
        .DefaultFlag = text("defaultflag"),
        .CheckFlag = text("checkflag"),
        .OperStatus = text("operstatus"),
        .LoginType = text("logintype"),
        .CurrentVersion = text("currentversion"),
        .DisEstiTab = text("disesti4mobile").toDouble(),
        .Locale = text("locale"),
        .uuid = text("uuid"),
        .jsessionid = text("jsessionid"),
        .pictureUrl = text("pictureurl"),
    };
}

double versionNumber(const QString &part)
{
    // Text that is no number counts as 0. Infinity and NaN do too, for the difference of two
    // infinities would be NaN and decide nothing.
    const double number = part.toDouble();
    return std::isfinite(number) ? std::trunc(number) : 0;
}

} // namespace

template <typename T>
void GClient::assign(T &property, const T &value, void (GClient::*changed)())
{
    if (std::exchange(property, value) != value)
        emit(this->*changed)();
}

bool GClient::initOperLoginData(const QJsonObject &data)
{
    const QJsonDocument login = QJsonDocument::fromJson(data["msg"].toString().toUtf8());
    if (!login.isObject())
        return false;

    loginState = LOGIN_STATE_LOGGED;
    userInfo = readUserInfo(login.object());
    assign(m_currentOperID, userInfo.OperID, &GClient::currentOperIDChanged);

    // A language stored on the device wins over the one in the account.
    const QString chosenLocale = LocalDataManager::getLocale();
    setLocale(chosenLocale.isEmpty() ? userInfo.Locale : chosenLocale);

    if (userInfo.CheckFlag == "-1")
        assign(m_isCheckPass, false, &GClient::isCheckPassChanged);
    return true;
}

void GClient::setDpiRate(double rate)
{
    assign(m_dpiRate, rate, &GClient::dpiRateChanged);
}

void GClient::setLocale(const QString &locale)
{
    assign(m_locale, locale, &GClient::localeChanged);
}

QString GClient::userName() const
{
    return isDemoUser() ? Texts::get("guestName") : userInfo.OperName;
}

bool GClient::isDemoUser() const
{
    return userInfo.UserID == Platform::settings().DEMO_USER_ID;
}

// Compares the parts as numbers from the left, so 1.10 is newer than 1.9 because 10 - 9 = 1
// decides. Parts beyond the shorter version are ignored: 1.2.1 does not count as newer than 1.2.
// An empty part of the newest version is skipped, which gives false before the first login.
bool GClient::isNeedUpdate() const
{
    const QStringList installed = Platform::device().applicationVersion.split('.');
    const QStringList newest = userInfo.CurrentVersion.split('.');
    for (qsizetype i = 0; i < std::min(installed.size(), newest.size()); ++i) {
        const double lead = versionNumber(newest[i]) - versionNumber(installed[i]);
        if (!newest[i].isEmpty() && lead != 0)
            return lead > 0;
    }
    return false;
}

bool GClient::isIOS() const
{
    return Platform::device().runtimeVersion.startsWith("IOS");
}

} // namespace brellix
