/*
 * Keeps two JSON files, each with one named object, and gives typed access to some of their keys.
 * Nothing is cached: a read parses the whole file, and a write reads it, changes one key and
 * replaces it. The typed functions build on the generic ones, except for the password, which goes
 * to the platform's credentials.
 */
#include "data/LocalDataManager.h"

#include "data/Constant.h"
#include "platform/Platform.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace brellix::LocalDataManager {
namespace {

constexpr char LOCALE[] = "lan_locale";
constexpr char IS_FIRST[] = "isFirst";
constexpr char DEFAULT_SPEED[] = "defaultSpeed";
constexpr double FALLBACK_SPEED = 12;

/// A JSON file that holds one named object. A damaged file reads as empty.
struct Store
{
    const char *fileName;
    const char *objectName;

    QJsonObject read() const
    {
        QFile file(Platform::storagePath(fileName));
        if (!file.open(QFile::ReadOnly))
            return {};
        // A text that fails to parse gives a null document, and indexing that yields an undefined
        // value whose toObject() is empty, so no separate check is needed.
        return QJsonDocument::fromJson(file.readAll())[objectName].toObject();
    }

    QVariant get(const QString &key) const { return read().toVariantMap().value(key); }

    void set(const QString &key, const QVariant &value) const
    {
        // Starts from the stored object so that the other keys survive the write.
        QJsonObject object = read();
        object[key] = QJsonValue::fromVariant(value);

        QSaveFile file(Platform::storagePath(fileName));
        // The folder must exist before open(), which does not create it. QSaveFile replaces the
        // old file only on commit(), so returning here leaves the old one as it was.
        if (!QDir().mkpath(Platform::storagePath("")) || !file.open(QFile::WriteOnly))
            return;
        file.write(QJsonDocument({{objectName, object}}).toJson());
        file.commit();
    }
};

constexpr Store loginStore{.fileName = "loginData.json", .objectName = "login"};
constexpr Store globalStore{.fileName = "global.json", .objectName = "global"};

} // namespace

void saveUserAndPwd(const QString &userId, const QString &password)
{
    saveLoginData(Constant::COOKIE_OPERID, userId);
    Platform::credentials().write(Constant::COOKIE_PASSWD, password);
}

QString getUseridCookie()
{
    return getLoginData(Constant::COOKIE_OPERID).toString();
}

QString getPwdCookie()
{
    return Platform::credentials().read(Constant::COOKIE_PASSWD);
}

void setLocale(const QString &locale)
{
    saveGlobalData(LOCALE, locale);
}

QString getLocale()
{
    return getGlobalData(LOCALE).toString();
}

void setFirstFlag(bool flag)
{
    saveGlobalData(IS_FIRST, flag);
}

bool getFirstFlag()
{
    return !getGlobalData(IS_FIRST).isValid();
}

void setDefaultSpeed(double knots)
{
    saveGlobalData(DEFAULT_SPEED, knots);
}

double getDefaultSpeed()
{
    // A missing or non-numeric value converts to 0 and so takes the fallback too.
    const double knots = getGlobalData(DEFAULT_SPEED).toDouble();
    return knots > 0 ? knots : FALLBACK_SPEED;
}

void saveGlobalData(const QString &key, const QVariant &value)
{
    globalStore.set(key, value);
}

QVariant getGlobalData(const QString &key)
{
    return globalStore.get(key);
}

void saveLoginData(const QString &key, const QVariant &value)
{
    loginStore.set(key, value);
}

QVariant getLoginData(const QString &key)
{
    return loginStore.get(key);
}

} // namespace brellix::LocalDataManager
