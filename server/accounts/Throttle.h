#pragma once

#include "accounts/AccountId.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace brellix::server {

/// Slows down the guessing of passwords, without locking the right owner out.
///
/// A wrong password counts against its account as tried from that address, and against the
/// address; so does an unknown account, against the address alone. After a few free failures the
/// next attempt must wait, and each further failure doubles the wait, up to a ceiling. So one
/// address cannot guess at one account, nor spread its guesses over many, but the owner signing in
/// from another address is never held. A right password clears its account's count from that
/// address; what is left fades a day after its last failure. Any thread may call.
class Throttle
{
public:
    using Clock = std::chrono::steady_clock;

    struct Limits
    {
        /// Failures for one account from one address that cost nothing; the next attempt waits.
        int freeForAccount = 5;
        /// The same from one address for any accounts, which an office may share.
        int freeForAddress = 20;
        std::chrono::seconds firstDelay = std::chrono::seconds(5);
        std::chrono::seconds longestDelay = std::chrono::minutes(15);
        /// A count is forgotten this long after its last failure.
        std::chrono::seconds memory = std::chrono::hours(24);
        /// How many counts are kept; past it, the most recent failures are the ones remembered.
        size_t capacity = 100'000;
    };

    Throttle() : Throttle(Limits()) {}
    explicit Throttle(Limits limits) : m_limits(limits) {}

    /// Whether the caller may try a password for this account now, or for an account that does
    /// not exist when it names none. If it may, the answer is zero and the attempt counts as a
    /// failure until `succeed` says otherwise, so that attempts made at once are held as well.
    /// If not, nothing is counted, and the answer is how long the caller must wait.
    std::chrono::seconds attempt(const QString &address, std::optional<AccountId> account,
                                 Clock::time_point now = Clock::now());
    /// The caller's last attempt for this account had the right password.
    void succeed(const QString &address, AccountId account);

private:
    struct Count
    {
        int failures = 0;
        Clock::time_point last;
    };
    using Counts = std::unordered_map<QString, Count>;

    Clock::duration waitFor(const Counts &counts, const QString &key, int free,
                            Clock::time_point now) const;
    void count(Counts &counts, const QString &key, Clock::time_point now);
    void prune(Counts &counts, Clock::time_point now) const;

    const Limits m_limits;
    std::mutex m_mutex;
    Counts m_byAddress;
    Counts m_byAccount;
};

} // namespace brellix::server
