#include "accounts/Accounts.h"

#include "accounts/Secrets.h"

#include <QRegularExpression>

namespace brellix::server {
namespace {

// The application knows the guest by this address.
constexpr char GUEST_EMAIL[] = "guest@orvo.invalid";

bool hasForm(const QString &text, const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

struct Applicant
{
    QString email;
    QString nickname;
    QString company;
    QString digest;
};

std::optional<Refusal> findFault(const Applicant &applicant)
{
    if (applicant.email.size() > 254 || !hasForm(applicant.email, R"([^@\s]+@[^@\s]+\.[^@\s]+)"))
        return Refusal{"The e-mail address is not valid"};
    if (applicant.nickname.isEmpty() || applicant.nickname.size() > 30)
        return Refusal{"The nickname must have 1 to 30 characters"};
    if (applicant.company.size() > 30)
        return Refusal{"The company name must have at most 30 characters"};
    if (!hasForm(applicant.digest, "[0-9a-f]{32}"))
        return Refusal{"The password must be sent as its MD5 digest"};
    return std::nullopt;
}

} // namespace

QString normalEmail(const QString &email)
{
    return email.trimmed().toLower();
}

bool Accounts::addGuest()
{
    return m_database
        .run("INSERT OR IGNORE INTO accounts (id, email, nickname, company, password_hash)"
             " VALUES (?, ?, 'Guest', '', '')",
             {GUEST, GUEST_EMAIL})
        .has_value();
}

Answer Accounts::countEmail(const InParamOPUserEmailCheck &request)
{
    return count("SELECT 1 FROM accounts WHERE email = ?", normalEmail(request.Email.value_or("")));
}

Answer Accounts::countNickname(const InParamOPUserOperNameCheck &request)
{
    return count("SELECT 1 FROM accounts WHERE nickname = ?",
                 request.OperName.value_or("").trimmed());
}

Answer Accounts::add(const InParamOPUserRegister &request)
{
    const Applicant applicant{.email = normalEmail(request.Email.value_or("")),
                              .nickname = request.OperName.value_or("").trimmed(),
                              .company = request.CorporationName.value_or("").trimmed(),
                              .digest = request.OperPassword.value_or("").toLower()};
    if (const auto fault = findFault(applicant))
        return *fault;
    const auto hash = Secrets::hashOf(applicant.digest);
    if (!hash)
        return Refusal{"The service is too busy. Please try again later."};

    const auto added =
        m_database.run("INSERT INTO accounts (email, nickname, company, password_hash)"
                       " VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING id",
                       {applicant.email, applicant.nickname, applicant.company, *hash});
    if (!added)
        return STORAGE_FAILED;
    if (added->isEmpty())
        return Refusal{"The e-mail address or the nickname is already in use"};
    return QVariantMap{{"operID", added->first().first().toString()}};
}

Answer Accounts::changeLocale(const InParamOPChangeLocale &request, AccountId caller)
{
    const QString locale = request.PrimaryLanguage.value_or("");
    if (locale != "en_US" && locale != "zh_CN")
        return Refusal{"The language must be en_US or zh_CN"};
    // One guest's choice must not become the next one's.
    if (caller == GUEST)
        return true;
    if (!m_database.run("UPDATE accounts SET locale = ? WHERE id = ?", {locale, caller}))
        return STORAGE_FAILED;
    return true;
}

Answer Accounts::count(const QString &sql, const QString &value)
{
    const auto rows = m_database.run(sql, {value});
    if (!rows)
        return STORAGE_FAILED;
    return int(rows->size());
}

} // namespace brellix::server
