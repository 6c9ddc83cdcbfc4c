#pragma once

#include "accounts/Sessions.h"
#include "storage/Database.h"

namespace brellix::server {

/// Signs users in. The answer is the JSON text of a login reply, for a refused login too.
class Logins
{
public:
    Logins(Database &database, Sessions &sessions) : m_database(database), m_sessions(sessions) {}

    Answer signIn(const QString &email, const QString &password);
    Answer signInGuest();

private:
    Answer admit(const Row &account);

    Database &m_database;
    Sessions &m_sessions;
};

} // namespace brellix::server
