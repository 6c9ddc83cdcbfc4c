#include "accounts/Sessions.h"

#include "accounts/Secrets.h"
#include "dto/business/FaultTexts.h"

#include <ranges>

namespace brellix::server {

QString Sessions::open(AccountId account, Clock::time_point now)
{
    const QString token = Secrets::randomToken();
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_byToken, [&](const auto &entry) { return hasExpired(entry.second, now); });
    for (Session &earlier : m_byToken | std::views::values) {
        const bool isRival = earlier.account == account && account != GUEST;
        if (isRival && now - earlier.opened > m_limits.signInGrace)
            earlier.isDisplaced = true;
    }
    m_byToken[token] = {.account = account, .opened = now, .lastUsed = now};
    return token;
}

std::variant<AccountId, Refusal> Sessions::identify(const QString &token, Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_byToken.find(token);
    if (found == m_byToken.end() || hasExpired(found->second, now))
        return Refusal{FaultTexts::SESSION_TIMEOUT};
    Session &session = found->second;
    if (session.isDisplaced)
        return Refusal{FaultTexts::SIGNED_IN_ELSEWHERE};
    session.lastUsed = now;
    return session.account;
}

bool Sessions::hasExpired(const Session &session, Clock::time_point now) const
{
    return now - session.lastUsed >= m_limits.idle;
}

} // namespace brellix::server
