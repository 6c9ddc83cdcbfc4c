#pragma once

#include <QVariant>

/// The two key-value stores on the device: "loginData", the remembered login, and "global", the
/// settings. A write is on the device when the call returns, or is dropped when the device refuses.
namespace brellix::LocalDataManager {

/// The password goes to the protected credential storage, never into a store.
void saveUserAndPwd(const QString &userId, const QString &password);
QString getUseridCookie();
QString getPwdCookie();

void setLocale(const QString &locale);
QString getLocale();

void setFirstFlag(bool flag);
/// True until a flag has been set, whichever it was.
bool getFirstFlag();

void setDefaultSpeed(double knots);
/// 12 knots unless a speed above 0 is stored.
double getDefaultSpeed();

// A value keeps its kind: a text, a number, a boolean or a record (a QVariantMap).
// An absent key gives an invalid QVariant.
void saveGlobalData(const QString &key, const QVariant &value);
QVariant getGlobalData(const QString &key);
void saveLoginData(const QString &key, const QVariant &value);
QVariant getLoginData(const QString &key);

} // namespace brellix::LocalDataManager
