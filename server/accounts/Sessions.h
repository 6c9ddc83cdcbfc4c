#pragma once

#include "accounts/AccountId.h"
#include "gateway/Answer.h"

#include <chrono>
#include <list>
#include <mutex>
#include <unordered_map>

namespace brellix::server {

/// The tokens of those who are signed in. They live in memory alone: after a restart the
/// application is told "Session timeout" and signs in again by itself. Any thread may call, and
/// each call takes a time that does not grow with the number of tokens.
class Sessions
{
public:
    using Clock = std::chrono::steady_clock;

    struct Limits
    {
        /// A token that goes unused for this long expires.
        std::chrono::milliseconds idle = std::chrono::hours(8);
        /// The same for a guest's token, when that is shorter than `idle`. Anybody may sign in as
        /// the guest, and the application does it again by itself when a token has expired.
        std::chrono::milliseconds guestIdle = std::chrono::hours(1);
        /// At most this many guests' tokens are kept; a new one displaces the least recently used.
        size_t guestCount = 10'000;
        /// The same for the tokens of all other accounts together, which need a password.
        size_t memberCount = 50'000;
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
        QString token;
        AccountId account = 0;
        Clock::time_point opened;
        Clock::time_point lastUsed;
    };
    /// Least recently used first, so that the expired ones are always at the front.
    using Queue = std::list<Session>;

    Queue &queueOf(AccountId account) { return account == GUEST ? m_guests : m_members; }
    size_t countOf(AccountId account) const;
    std::chrono::milliseconds idleOf(AccountId account) const;
    bool hasExpired(const Session &session, Clock::time_point now) const;
    bool isDisplaced(const Session &session) const;
    void dropFront(Queue &queue);
    void dropExpired(Queue &queue, Clock::time_point now);

    const Limits m_limits;
    std::mutex m_mutex;
    Queue m_guests;
    Queue m_members;
    std::unordered_map<QString, Queue::iterator> m_byToken;
    /// For each account that has signed in: its tokens opened before this time are displaced.
    std::unordered_map<AccountId, Clock::time_point> m_displacedBefore;
};

} // namespace brellix::server
