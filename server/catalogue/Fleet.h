#pragma once

#include "dto/business/ShipRecords.h"
#include "gateway/Answer.h"
#include "tables/CsvTable.h"

namespace brellix::server {

/// The vessels that every user can pick from.
class Fleet
{
public:
    using Ship = OutParamATEstiShipQry;

    static CsvTable<Ship> read(const QString &path);
    explicit Fleet(QList<Ship> ships) : m_ships(std::move(ships)) {}

    Answer list(const InParamSIShipSimpleInfoQry &request) const;
    /// A list of one vessel, or of none for an unknown id.
    Answer particulars(const InParamATEstiShipQry &request) const;
    /// Empty for an unknown id.
    QString nameOf(const QString &shipID) const;

private:
    const Ship *find(const amf::Text &shipID) const;

    const QList<Ship> m_ships;
};

} // namespace brellix::server
