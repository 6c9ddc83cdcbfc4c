#pragma once

#include "accounts/AccountId.h"
#include "gateway/Answer.h"

#include <chrono>
#include <mutex>
#include <unordered_map>

namespace brellix::server {

/// The tokens of those who are signed in. They live in memory alone: after a restart the
/// application is told "Session timeout" and signs in again by itself. Any thread may call.
class Sessions
{
public:
    using Clock = std::chrono::steady_clock;

    struct Limits
    {
        /// A token that goes unused for this long expires.
        std::chrono::milliseconds idle = std::chrono::hours(8);
        /// Sign-ins this close together count as one device's, which may send several at once.
        std::chrono::milliseconds signInGrace = std::chrono::seconds(10);
    };

    explicit Sessions(Limits limits) : m_limits(limits) {}

    /// Gives a new token, which displaces the account's earlier ones unless it is the guest's.
    QString open(AccountId account, Clock::time_point now = Clock::now());
    /// Whose token this is. Asking keeps it alive.
    std::variant<AccountId, Refusal> identify(const QString &token,
                                              Clock::time_point now = Clock::now());

private:
    struct Session
    {
        AccountId account = 0;
        Clock::time_point opened;
        Clock::time_point lastUsed;
        bool isDisplaced = false;
    };

    bool hasExpired(const Session &session, Clock::time_point now) const;

    const Limits m_limits;
    std::mutex m_mutex;
    std::unordered_map<QString, Session> m_byToken;
};

} // namespace brellix::server
