// The edits of the voyage's port rows and cargo rows.

#include "voyage/DataUtils.h"

namespace brellix {
namespace {

template <typename Row>
bool hasRow(const QList<Row> &rows, qsizetype index)
{
    return index >= 0 && index < rows.size();
}

// An index equal to the size is allowed and appends: at index 2 of two rows the new row goes last
// with no 3. A negative or greater index leaves the list as it was.
template <typename Row>
void insertRow(QList<Row> &rows, qsizetype index, Row row)
{
    if (index < 0 || index > rows.size())
        return;
    row.no = int(index) + 1;
    rows.insert(index, std::move(row));
}

// Both places must exist, so moving the first row up, to -1, or the last one down changes nothing.
template <typename Row>
void moveRow(QList<Row> &rows, qsizetype from, qsizetype to)
{
    if (hasRow(rows, from) && hasRow(rows, to))
        rows.move(from, to);
}

/// For each row, by its uid, the two ports between which its leg runs.
QHash<QString, QStringList> legEnds(const QList<PortObject> &rows)
{
    // A row without a port never becomes `previous`, so the leg runs on across it: with ports A,
    // none, B the row of B gets {A, B}.
    QHash<QString, QStringList> ends;
    QString previous;
    for (const PortObject &row : rows) {
        ends.insert(row.uid, {previous, row.PortID});
        if (!row.PortID.isEmpty())
            previous = row.PortID;
    }
    return ends;
}

} // namespace

QStringList DataUtils::portIDs() const
{
    QStringList ids;
    for (const PortObject &row : estiInputData.pData)
        ids.append(row.PortID);
    return ids;
}

QString DataUtils::createPortStr() const
{
    QStringList ids = portIDs();
    // Rows still without a port are left out: A, none, B gives "A,B".
    ids.removeAll("");
    return ids.join(',');
}

qsizetype DataUtils::getPortIdx(const QString &portID) const
{
    return portIDs().indexOf(portID);
}

// Applies an edit and clears the figures of just those rows whose leg now has other ends. Take B
// out of A, B, C: C goes from {B, C} to {A, C} and loses its distance, while A keeps its figures.
void DataUtils::editRotation(const std::function<void(QList<PortObject> &)> &edit)
{
    QList<PortObject> &rows = estiInputData.pData;
    const auto before = legEnds(rows);
    edit(rows);
    const auto after = legEnds(rows);
    for (PortObject &row : rows) {
        // `before` has no entry for a row that the edit has added, and gives an empty list for it.
        // That differs from any pair of ports, so a new row is cleared too.
        if (before[row.uid] == after[row.uid])
            continue;
        row.Distance = row.SeaDays = 0;
        row.ArrivalDate = row.DepartureDate = "";
    }
}

void DataUtils::removePort(qsizetype index)
{
    if (!hasRow(estiInputData.pData, index))
        return;
    editRotation([&](auto &rows) { rows.removeAt(index); });
    // With fewer than two rows no leg is left for a total to describe.
    if (estiInputData.pData.size() < 2)
        ttlDistance = 0;
}

void DataUtils::dropEmptyRows()
{
    // Without this return the signal would go out even when no row is dropped.
    if (getPortIdx("") < 0)
        return;
    // Each removal shifts the rows behind it, so the index is looked up afresh.
    for (qsizetype empty = getPortIdx(""); empty >= 0; empty = getPortIdx(""))
        removePort(empty);
    emit emptyRowsDropped();
}

void DataUtils::insertPort(qsizetype index, PortObject row)
{
    editRotation([&](auto &rows) { insertRow(rows, index, std::move(row)); });
}

void DataUtils::appendPort(PortObject row)
{
    insertPort(estiInputData.pData.size(), std::move(row));
}

void DataUtils::upMovePort(qsizetype index)
{
    movePort(index, index - 1);
}

void DataUtils::downMovePort(qsizetype index)
{
    movePort(index, index + 1);
}

void DataUtils::movePort(qsizetype from, qsizetype to)
{
    editRotation([&](auto &rows) { moveRow(rows, from, to); });
}

// Only the ids are compared, so a new name for the same id keeps the distances. A new id clears
// this row and the leg that starts from it.
void DataUtils::setPort(qsizetype index, const QString &portID, const QString &portName)
{
    if (!hasRow(estiInputData.pData, index))
        return;
    editRotation([&](auto &rows) {
        rows[index].PortID = portID;
        rows[index].PortName = portName;
    });
}

// The list is never left empty: after the last row goes, a blank one takes its place.
void DataUtils::removeCargo(qsizetype index)
{
    QList<CargoObject> &rows = estiInputData.cData;
    if (hasRow(rows, index))
        rows.removeAt(index);
    if (rows.isEmpty())
        appendCargo();
}

void DataUtils::insertCargo(qsizetype index)
{
    insertRow(estiInputData.cData, index, {});
}

void DataUtils::appendCargo()
{
    insertCargo(estiInputData.cData.size());
}

void DataUtils::upMoveCargo(qsizetype index)
{
    moveRow(estiInputData.cData, index, index - 1);
}

void DataUtils::downMoveCargo(qsizetype index)
{
    moveRow(estiInputData.cData, index, index + 1);
}

} // namespace brellix
