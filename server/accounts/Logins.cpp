/*
 * Checks a sign-in and wraps the outcome in the JSON text that the client expects. A member passes
 * through account look-up, throttle and password check, in that order, before admit() opens a
 * session; a guest goes from the look-up straight to admit(). Only database failures leave as
 * STORAGE_FAILED instead of a login reply.
 */
#include "accounts/Logins.h"

#include "accounts/Accounts.h"
#include "accounts/Secrets.h"
#include "dto/business/FaultTexts.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace brellix::server {
namespace {

const QString SELECT_ACCOUNT = "SELECT id, email, nickname, locale, password_hash FROM accounts";
// Indexes into a row of SELECT_ACCOUNT, so the order must be that of its columns.
enum Column { Id, Email, Nickname, Locale, PasswordHash };

QString toText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString refusedLogin(const QString &reason)
{
    return toText({{"success", false}, {"errors", QJsonObject{{"msg", reason}}}});
}

/// Not one of the texts of a wrong login, so that the application shows it as it is.
QString toWait(std::chrono::seconds wait)
{
    const QString time = wait.count() == 1 ? "1 second" : QString("%1 seconds").arg(wait.count());
    return refusedLogin("Too many failed sign-ins. Please try again in " + time + '.');
}

} // namespace

Answer Logins::signIn(const QString &email, const QString &password, const QString &address)
{
    const auto found = m_database.run(SELECT_ACCOUNT + " WHERE email = ?", {normalEmail(email)});
    if (!found)
        return STORAGE_FAILED;
    const auto id =
        found->isEmpty() ? std::nullopt : std::optional(found->first()[Id].toLongLong());
    // Asked before a missing account is reported, so attempts on unknown addresses pass through
    // the throttle too, with an empty id. Being told to wait also spares the costly hash.
    if (const auto wait = m_throttle.attempt(address, id); wait.count() > 0)
        return toWait(wait);
    if (!id)
        return refusedLogin(FaultTexts::UNKNOWN_USER);
    const Row &account = found->first();
    // Here the password arrives as typed, while registration sends its digest; digestOf brings
    // both to the same text.
    if (!Secrets::matches(Secrets::digestOf(password), account[PasswordHash].toString()))
        return refusedLogin(FaultTexts::WRONG_PASSWORD);
    m_throttle.succeed(address, *id);
    return admit(account);
}

Answer Logins::signInGuest()
{
    // Accounts::prepare creates this row, so its absence is treated as a storage fault.
    const auto found = m_database.run(SELECT_ACCOUNT + " WHERE id = ?", {GUEST});
    if (!found || found->isEmpty())
        return STORAGE_FAILED;
    return admit(found->first());
}

Answer Logins::admit(const Row &account)
{
    // Opening the session below makes the token, which reaches the client as "uuid".
    const AccountId id = account[Id].toLongLong();
    const bool isGuest = id == GUEST;
    // The application reads all of these members. Accounts here have no types, checks or photos.
    const QJsonObject user{
        {"operid", QString::number(id)},
        {"uuid", m_sessions.open(id)},
        {"userid", account[Email].toString()},
        {"opername", account[Nickname].toString()},
        {"locale", account[Locale].toString()},
        {"currentversion", QCoreApplication::applicationVersion()},
        {"disesti4mobile", isGuest ? 0 : 1},
        {"logintype", isGuest ? "guest" : "password"},
        {"opertype", "0"},
        {"operstatus", "1"},
        {"defaultflag", "0"},
        {"checkflag", "1"},
        {"jsessionid", ""},
        {"pictureurl", ""},
    };
    // The user is JSON text inside a JSON string, so the client has to parse twice.
    return toText({{"success", true}, {"data", QJsonObject{{"msg", toText(user)}}}});
}

} // namespace brellix::server
