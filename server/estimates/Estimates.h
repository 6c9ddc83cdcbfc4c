#pragma once

#include "accounts/AccountId.h"
#include "catalogue/Fleet.h"
#include "dto/business/EstimateRecords.h"
#include "storage/Database.h"

namespace brellix::server {

/// The saved estimates, each of which only its owner can reach. Their content is kept unread.
class Estimates
{
public:
    Estimates(Database &database, const Fleet &fleet) : m_database(database), m_fleet(fleet) {}

    /// Overwrites the caller's estimate of that id. Where there is none it stores a new one, so the
    /// work is never lost.
    Answer save(const InParamATEstiMod4Mobile &request, AccountId caller);
    /// Filters by period, vessel and a part of the title; the last saved comes first.
    Answer list(const InParamATVoyageEstiQry &request, AccountId caller);
    /// An estimate that is gone already counts as deleted.
    Answer remove(const InParamATVoyageEstiDel &request, AccountId caller);

private:
    Database &m_database;
    const Fleet &m_fleet;
};

} // namespace brellix::server
