/*
 * Loads vessels from a CSV file and answers from a list that stays fixed after construction. Rows
 * become ships through Qt's property reflection, with the header naming the fields to fill.
 * Reading rejects empty and repeated ids, since a look-up stops at the first ship that matches.
 */
#include "catalogue/Fleet.h"

#include <QSet>

namespace brellix::server {
namespace {

// The columns are named after the fields of the record.
const QString HEADER = "shipID,shipName,shipType,dWT,ballastEcoSpeed,ladenEcoSpeed,fOType,"
                       "fOEcoBallast,fOEcoLaden,fOPortWork,fOPortIdle,"
                       "dOType,dOBallast,dOLaden,dOPortWork,dOPortIdle";

Fleet::Ship toShip(CsvRow &row)
{
    static const QStringList columns = HEADER.split(',');
    Fleet::Ship ship;
    for (const QMetaProperty &field : fieldsOf<Fleet::Ship>()) {
        // A field of the record that has no column keeps its default.
        if (!columns.contains(field.name()))
            continue;
        // Whatever is not a double is written as amf::Text, so a column for a field of another
        // type needs a branch of its own.
        if (field.typeId() == QMetaType::Double)
            field.writeOnGadget(&ship, row.number(field.name(), 0, 1'000'000));
        else
            field.writeOnGadget(&ship, QVariant::fromValue(amf::Text(row.text(field.name()))));
    }
    return ship;
}

} // namespace

CsvTable<Fleet::Ship> Fleet::read(const QString &path)
{
    // Outlives the single row, as the row reader captures it by reference to compare each id with
    // those before it.
    QSet<QString> ids;
    return readCsv<Ship>(path, HEADER, [&](CsvRow &row) {
        const QString id = row.text("shipID");
        if (id.isEmpty() || ids.contains(id))
            row.reject("shipID must be given, and differ from the others");
        ids.insert(id);
        return toShip(row);
    });
}

Answer Fleet::list(const InParamSIShipSimpleInfoQry &) const
{
    amf::Collection ships;
    for (const Ship &ship : m_ships)
        ships.items.append(QVariantMap{{"shipID", *ship.shipID}, {"shipName", *ship.shipName}});
    return ships;
}

Answer Fleet::particulars(const InParamATEstiShipQry &request) const
{
    amf::Collection ships;
    if (const Ship *ship = find(request.ShipID))
        ships.items.append(amf::toValue(*ship, ALIAS_PREFIX));
    return ships;
}

QString Fleet::nameOf(const QString &shipID) const
{
    const Ship *ship = find(shipID);
    return ship ? *ship->shipName : "";
}

// The pointer leads into m_ships, which is const, so it holds for as long as the Fleet does.
// Callers must check for null.
const Fleet::Ship *Fleet::find(const amf::Text &shipID) const
{
    const auto found = std::ranges::find(m_ships, shipID, &Ship::shipID);
    return found == m_ships.end() ? nullptr : &*found;
}

} // namespace brellix::server
