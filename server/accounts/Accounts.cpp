/*
 * Registers accounts, answers whether an address or nickname is taken, and stores the language
 * choice. Text from a request is first brought to a normal form, then checked, and only then
 * compared or stored. Look-ups use the same normal forms as registration, which is what makes
 * uniqueness independent of case. prepare() must have run first, as it creates the guest and fills
 * in missing nickname keys.
 */
#include "accounts/Accounts.h"

#include "accounts/Secrets.h"

#include <QRegularExpression>

#include <algorithm>

namespace brellix::server {
namespace {

// The application knows the guest by this address.
constexpr char GUEST_EMAIL[] = "guest@orvo.invalid";

// The whole text must match. Unanchored, 32 hex digits inside a longer text would pass as a
// digest.
bool hasForm(const QString &text, const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

// Holds values already trimmed and, for the address and digest, in lower case. findFault relies on
// this: it refuses a digest in capitals.
struct Applicant
{
    QString email;
    QString nickname;
    QString company;
    QString digest;
};

bool hasControls(const QString &text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

std::optional<Refusal> findFault(const Applicant &applicant)
{
    // The pattern wants one @ and a dot with text on both sides after it. It bars white space but
    // not other control characters, hence the separate check.
    if (applicant.email.size() > 254 || hasControls(applicant.email)
        || !hasForm(applicant.email, R"([^@\s]+@[^@\s]+\.[^@\s]+)"))
        return Refusal{"The e-mail address is not valid"};
    // Sizes count UTF-16 units, so a character outside the basic plane, such as an emoji, counts
    // as two.
    if (applicant.nickname.isEmpty() || applicant.nickname.size() > 30)
        return Refusal{"The nickname must have 1 to 30 characters"};
    if (hasControls(applicant.nickname) || hasControls(applicant.company))
        return Refusal{"The nickname and the company name cannot hold control characters"};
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

// Composes before folding case, so an accented letter typed as one character or as letter plus
// accent gives one key. Keys are stored, and prepare() fills only missing ones: after a change
// here, old rows would keep their old keys.
QString nicknameKey(const QString &nickname)
{
    return nickname.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool Accounts::prepare()
{
    // Repeatable at each start, since an existing guest row is left alone. The empty hash is no
    // valid Argon2id text, so no password matches it.
    const auto guest = m_database.run(
        "INSERT OR IGNORE INTO accounts (id, email, nickname, nickname_key, company, password_hash)"
        " VALUES (?, ?, 'Guest', ?, '', '')",
        {GUEST, GUEST_EMAIL, nicknameKey("Guest")});
    // Accounts from before the keys get theirs. Two that only the case told apart keep both.
    return guest && m_database.transact([](Transaction &transaction) {
        // On later starts no key is missing and the loop has nothing to do.
        const Rows unkeyed =
            transaction.run("SELECT id, nickname FROM accounts WHERE nickname_key IS NULL");
        for (const Row &account : unkeyed) {
            transaction.run("UPDATE accounts SET nickname_key = ? WHERE id = ?",
                            {nicknameKey(account[1].toString()), account[0]});
        }
    });
}

Answer Accounts::countEmail(const InParamOPUserEmailCheck &request)
{
    return count("SELECT 1 FROM accounts WHERE email = ?", normalEmail(request.Email.value_or("")));
}

Answer Accounts::countNickname(const InParamOPUserOperNameCheck &request)
{
    return count("SELECT 1 FROM accounts WHERE nickname_key = ?",
                 nicknameKey(request.OperName.value_or("")));
}

Answer Accounts::add(const InParamOPUserRegister &request)
{
    // The digest is lowered because its text is what gets hashed, and Secrets::digestOf, used at
    // sign-in, yields lower-case hex.
    const Applicant applicant{.email = normalEmail(request.Email.value_or("")),
                              .nickname = request.OperName.value_or("").trimmed(),
                              .company = request.CorporationName.value_or("").trimmed(),
                              .digest = request.OperPassword.value_or("").toLower()};
    if (const auto fault = findFault(applicant))
        return *fault;
    // Comes after the checks, as a hash takes a turn in a queue and much memory.
    const auto hash = Secrets::hashOf(applicant.digest);
    if (!hash)
        return Refusal{"The service is too busy. Please try again later."};

    const QString key = nicknameKey(applicant.nickname);
    // Check and insertion are one statement, so two registrations at the same moment cannot both
    // find the nickname free. A taken nickname selects no row and a conflicting address inserts
    // none; either way no id comes back. The key is bound twice, to be stored and to be compared.
    const auto added = m_database.run(
        "INSERT INTO accounts (email, nickname, nickname_key, company, password_hash)"
        " SELECT ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM accounts WHERE nickname_key = ?)"
        " ON CONFLICT DO NOTHING RETURNING id",
        {applicant.email, applicant.nickname, key, applicant.company, *hash, key});
    // No result at all means the database failed; an empty one means that nothing was inserted.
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

// Gives the number of matching rows, 0 when the value is free. Older accounts may share a nickname
// key, so it can exceed 1.
Answer Accounts::count(const QString &sql, const QString &value)
{
    const auto rows = m_database.run(sql, {value});
    if (!rows)
        return STORAGE_FAILED;
    return int(rows->size());
}

} // namespace brellix::server
