/*
 * Decides how long a caller must wait before the next password attempt, from two tables of failure
 * counts: one by the owner of the address, one by account and owner together. An attempt that is
 * let in counts as a failure in advance; a later success erases the account's count and takes one
 * failure back from the address. One mutex guards both tables, and the private helpers rely on
 * their caller to hold it.
 */
#include "accounts/Throttle.h"

#include "gateway/Addresses.h"

#include <algorithm>
#include <vector>

namespace brellix::server {
namespace {

QString accountKey(const QString &owner, AccountId account)
{
    // The number holds no space, so two different pairs cannot give the same key.
    return QString::number(account) + ' ' + owner;
}

} // namespace

std::chrono::seconds Throttle::attempt(const QString &address, std::optional<AccountId> account,
                                       Clock::time_point now)
{
    const QString owner = ownerOf(address);
    const QString key = account ? accountKey(owner, *account) : QString();
    const std::scoped_lock lock(m_mutex);
    Clock::duration wait = waitFor(m_byAddress, owner, m_limits.freeForAddress, now);
    if (account)
        wait = std::max(wait, waitFor(m_byAccount, key, m_limits.freeForAccount, now));
    // Rounded up, so that one who waits as told is let in.
    if (wait > Clock::duration())
        return std::chrono::ceil<std::chrono::seconds>(wait);
    // Reached only when neither table asks for a wait, so trying too early does not lengthen the
    // wait.
    count(m_byAddress, owner, now);
    if (account)
        count(m_byAccount, key, now);
    return {};
}

void Throttle::succeed(const QString &address, AccountId account)
{
    const QString owner = ownerOf(address);
    const std::scoped_lock lock(m_mutex);
    m_byAccount.erase(accountKey(owner, account));
    // Only the attempt just made is taken back, so that one right password does not wipe out the
    // address's failures at other accounts.
    if (const auto found = m_byAddress.find(owner); found != m_byAddress.end())
        found->second.failures = std::max(0, found->second.failures - 1);
}

Throttle::Clock::duration Throttle::waitFor(const Counts &counts, const QString &key, int free,
                                            Clock::time_point now) const
{
    const auto found = counts.find(key);
    if (found == counts.end() || found->second.failures < free)
        return {};
    // With 5 free failures and a first delay of 5 s, the 5th failure costs 5 s, the 7th 20 s, and
    // the 13th would cost 1280 s but is cut to a ceiling of 900 s. The limit of 30 keeps the shift
    // from overflowing.
    const int doublings = std::min(found->second.failures - free, 30);
    const auto delay =
        std::min(m_limits.firstDelay * (int64_t(1) << doublings),
                 std::chrono::duration_cast<std::chrono::seconds>(m_limits.longestDelay));
    return std::max(Clock::duration(), found->second.last + delay - now);
}

void Throttle::count(Counts &counts, const QString &key, Clock::time_point now)
{
    // Only a new key makes the table grow. Pruning comes before the reference below is taken, as
    // it could erase the entry referred to.
    if (counts.size() >= m_limits.capacity && !counts.contains(key))
        prune(counts, now);
    Count &count = counts[key];
    if (count.failures > 0 && now - count.last >= m_limits.memory)
        count.failures = 0;
    ++count.failures;
    // The caller's time was taken before the lock, so another thread may already have noted a
    // later one.
    count.last = std::max(count.last, now);
}

void Throttle::prune(Counts &counts, Clock::time_point now) const
{
    std::erase_if(counts,
                  [&](const auto &entry) { return now - entry.second.last >= m_limits.memory; });
    // Dropping the faded counts freed more than half the room, so no live count has to go.
    if (counts.size() < m_limits.capacity / 2)
        return;
    // Keeps the half that failed last, so that a flood of new addresses makes room for itself.
    std::vector<Clock::time_point> times;
    times.reserve(counts.size());
    for (const auto &entry : counts)
        times.push_back(entry.second.last);
    const auto middle = times.begin() + ptrdiff_t(times.size() / 2);
    // Finds the median without a full sort: of the times 1, 2, 3 and 4 the cut is 3, and the
    // counts from 1 and 2 go.
    std::ranges::nth_element(times, middle);
    const Clock::time_point cut = *middle;
    std::erase_if(counts, [&](const auto &entry) { return entry.second.last < cut; });
}

} // namespace brellix::server
