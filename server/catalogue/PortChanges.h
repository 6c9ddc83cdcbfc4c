#pragma once

#include "dto/business/CatalogueRecords.h"
#include "storage/Database.h"
#include "tables/PortTable.h"

namespace brellix::server {

/// Remembers when each port last changed, so that applications can catch up with the list. A port
/// is either changed or deleted, never both, so the two answers may be applied in any order.
class PortChanges
{
public:
    explicit PortChanges(Database &database) : m_database(database) {}

    /// Stamps whatever differs from the list that was recorded last.
    [[nodiscard]] bool record(const QList<Port> &ports);

    Answer changed(const InParamSPMobilePortSyncQry &request);
    Answer deleted(const InParamSPMobilePortDelQry &request);

private:
    Answer list(const QDateTime &since, bool deletions);

    Database &m_database;
};

} // namespace brellix::server
