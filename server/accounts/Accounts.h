#pragma once

#include "accounts/AccountId.h"
#include "dto/business/AccountRecords.h"
#include "storage/Database.h"

namespace brellix::server {

/// Who is registered, and in which language. E-mail addresses and nicknames are unique
/// whatever the case of their letters, in any script.
class Accounts
{
public:
    explicit Accounts(Database &database) : m_database(database) {}

    /// Gives the guest its account, if it has none yet, and every account the key by which its
    /// nickname is found. No password opens the guest's account.
    [[nodiscard]] bool prepare();

    Answer countEmail(const InParamOPUserEmailCheck &request);
    Answer countNickname(const InParamOPUserOperNameCheck &request);
    Answer add(const InParamOPUserRegister &request);
    Answer changeLocale(const InParamOPChangeLocale &request, AccountId caller);

private:
    Answer count(const QString &sql, const QString &value);

    Database &m_database;
};

/// The form in which an address is stored and looked for.
QString normalEmail(const QString &email);
/// The form in which a nickname is compared: one for all that differ only in case.
QString nicknameKey(const QString &nickname);

} // namespace brellix::server
