/*
 * Keeps the open sessions in queues ordered by last use, the longest unused in front, with an
 * index from token to queue entry. Both must change together, under the mutex that open() and
 * identify() take; the private helpers do not lock. A later sign-in does not remove a member's
 * older sessions but marks them as displaced.
 */
#include "accounts/Sessions.h"

#include "accounts/Secrets.h"
#include "dto/business/FaultTexts.h"

namespace brellix::server {

QString Sessions::open(AccountId account, Clock::time_point now)
{
    const QString token = Secrets::randomToken();
    const std::scoped_lock lock(m_mutex);
    Queue &queue = queueOf(account);
    dropExpired(queue, now);
    // Leaves room for one more: at a limit of 3, a queue of 3 loses its front. The check for empty
    // matters at a limit of 0.
    while (!queue.empty() && queue.size() >= countOf(account))
        dropFront(queue);
    if (account != GUEST) {
        // Each sign-in raises the mark, so an account keeps one time however often it signs in.
        auto &mark = m_displacedBefore.try_emplace(account, Clock::time_point::min()).first->second;
        // With a grace of 60 s, sign-ins at 100 s and 130 s set the mark to 70 s and both stay
        // valid. One at 200 s moves it to 140 s and displaces both.
        mark = std::max(mark, now - m_limits.signInGrace);
    }
    queue.push_back({.token = token, .account = account, .opened = now, .lastUsed = now});
    m_byToken[token] = std::prev(queue.end());
    return token;
}

std::variant<AccountId, Refusal> Sessions::identify(const QString &token, Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_byToken.find(token);
    if (found == m_byToken.end() || hasExpired(*found->second, now))
        return Refusal{FaultTexts::SESSION_TIMEOUT};
    Session &session = *found->second;
    // The entry is kept, so its holder learns the real reason until the session expires or is
    // dropped.
    if (isDisplaced(session))
        return Refusal{FaultTexts::SIGNED_IN_ELSEWHERE};
    session.lastUsed = std::max(session.lastUsed, now);
    Queue &queue = queueOf(session.account);
    // Moves the entry to the back without invalidating the iterator in m_byToken. dropExpired
    // relies on this order, as it stops at the first live session.
    queue.splice(queue.end(), queue, found->second);
    return session.account;
}

size_t Sessions::countOf(AccountId account) const
{
    return account == GUEST ? m_limits.guestCount : m_limits.memberCount;
}

std::chrono::milliseconds Sessions::idleOf(AccountId account) const
{
    return account == GUEST ? std::min(m_limits.guestIdle, m_limits.idle) : m_limits.idle;
}

bool Sessions::hasExpired(const Session &session, Clock::time_point now) const
{
    return now - session.lastUsed >= idleOf(session.account);
}

bool Sessions::isDisplaced(const Session &session) const
{
    const auto mark = m_displacedBefore.find(session.account);
    return mark != m_displacedBefore.end() && session.opened < mark->second;
}

void Sessions::dropFront(Queue &queue)
{
    // The token must be read before its entry is popped.
    m_byToken.erase(queue.front().token);
    queue.pop_front();
}

void Sessions::dropExpired(Queue &queue, Clock::time_point now)
{
    while (!queue.empty() && hasExpired(queue.front(), now))
        dropFront(queue);
}

} // namespace brellix::server
