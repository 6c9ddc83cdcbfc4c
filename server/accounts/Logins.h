#pragma once

#include "accounts/Sessions.h"
#include "accounts/Throttle.h"
#include "storage/Database.h"

namespace brellix::server {

/// Signs users in. The answer is the JSON text of a login reply, for a refused login too.
class Logins
{
public:
    Logins(Database &database, Sessions &sessions, Throttle::Limits limits = {})
        : m_database(database), m_sessions(sessions), m_throttle(limits)
    {}

    /// `address` is the caller's. One that keeps failing is told to wait, without a look at the
    /// password.
    Answer signIn(const QString &email, const QString &password, const QString &address);
    Answer signInGuest();

private:
    Answer admit(const Row &account);

    Database &m_database;
    Sessions &m_sessions;
    Throttle m_throttle;
};

} // namespace brellix::server
