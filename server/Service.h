#pragma once

#include "Options.h"
#include "Tables.h"
#include "accounts/Accounts.h"
#include "accounts/Feedback.h"
#include "accounts/Logins.h"
#include "adverts/Adverts.h"
#include "catalogue/PortChanges.h"
#include "distances/Distances.h"
#include "estimates/Estimates.h"
#include "gateway/Gateway.h"

namespace brellix::server {

/// The parts of the service, and the one list of its operations and of who may call each.
class Service
{
public:
    Service(const Options &options, Tables tables);

    /// Opens the database and brings it up to date with the tables. Logs the reason for a failure.
    [[nodiscard]] bool open();

    const Gateway &gateway() const { return m_gateway; }

private:
    void addLoginOperations();
    void addBusinessOperations();
    void addAdvertOperations();

    template <Record Request>
    void forAnyone(const QString &service, auto method, auto *part);
    template <Record Request>
    void forSignedIn(const QString &service, auto method, auto *part);

    const QDir m_dataDir;
    const Tables m_tables;
    Database m_database;
    Sessions m_sessions;
    Accounts m_accounts{m_database};
    Logins m_logins{m_database, m_sessions};
    Feedback m_feedback{m_database};
    const Fleet m_fleet{m_tables.fleet};
    const Dictionaries m_dictionaries{m_tables.dictionaries};
    const BunkerPrices m_bunkerPrices{m_tables.bunkerPrices};
    PortChanges m_portChanges{m_database};
    const Distances m_distances{*m_tables.router, m_tables.ports};
    Estimates m_estimates{m_database, m_fleet};
    Adverts m_adverts{m_database, m_dataDir};
    Gateway m_gateway;
};

} // namespace brellix::server
