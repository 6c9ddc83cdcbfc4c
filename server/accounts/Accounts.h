#pragma once

#include "accounts/AccountId.h"
#include "dto/business/AccountRecords.h"
#include "storage/Database.h"

namespace brellix::server {

/// Who is registered, and in which language. E-mail addresses and nicknames are unique
/// whatever the case of their letters.
class Accounts
{
public:
    explicit Accounts(Database &database) : m_database(database) {}

    /// Gives the guest its account, if it has none yet. No password opens that account.
    [[nodiscard]] bool addGuest();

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

} // namespace brellix::server
