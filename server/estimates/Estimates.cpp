/*
 * Saves, lists and deletes voyage estimates, with every statement bound to the calling account so
 * that it touches only that account's rows. Saving tries an update first and inserts when no row
 * of the caller has the id, then answers with the id of the row written. Listing narrows the rows
 * by time, ship and title, newest first.
 */
#include "estimates/Estimates.h"

#include "storage/StoredTime.h"

namespace brellix::server {
namespace {

// The first seven placeholders stand in the same order as in INSERT, with the owner last, so one
// list of values serves both; the id is added only here. RETURNING shows whether a row matched.
constexpr char UPDATE[] = R"(
    UPDATE estimates
    SET modified = ?, ship_id = ?, ship_name = ?, title = ?, description = ?, content = ?
    WHERE owner = ? AND id = ? RETURNING id)";

constexpr char INSERT[] = R"(
    INSERT INTO estimates (modified, ship_id, ship_name, title, description, content, owner)
    VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id)";

// With instr, unlike LIKE, no character of the search text has a special meaning.
constexpr char SELECT[] = R"(
    SELECT id, title, description, content, ship_name, modified FROM estimates
    WHERE owner = ? AND modified BETWEEN ? AND ? AND ? IN ('', ship_id)
        AND instr(lower(title), lower(?)) > 0
    ORDER BY modified DESC, id DESC)";
// In the order of the columns of SELECT, as rows are read by position.
enum Column { Id, Title, Description, Content, ShipName, Modified };

QVariantMap toItem(const Row &row)
{
    return {{"estiID", row[Id].toDouble()},
            {"estiTitle", row[Title].toString()},
            {"estiDesc", row[Description].toString()},
            {"estiContent", row[Content].toString()},
            {"shipName", row[ShipName].toString()},
            {"lastModifyTime", fromStoredTime(row[Modified])}};
}

} // namespace

Answer Estimates::save(const InParamATEstiMod4Mobile &request, AccountId caller)
{
    // Anybody may sign in as the guest, so its estimates would be open to all.
    if (caller == GUEST)
        return Refusal{"The guest account cannot save estimates"};
    // Also ensures that EstiContent is set, as it is dereferenced below.
    if (request.EstiContent.value_or("").isEmpty())
        return Refusal{"The estimate has no content"};

    // The ship's name is stored beside its id, so a saved estimate keeps the name it had at that
    // time. An unknown id stores an empty name.
    const QString shipID = request.ShipID.value_or("");
    const QVariantList values{QDateTime::currentMSecsSinceEpoch(),
                              shipID,
                              m_fleet.nameOf(shipID),
                              request.EstiTitle.value_or(""),
                              request.EstiDesc.value_or(""),
                              *request.EstiContent,
                              caller};
    Rows saved;
    const bool isStored = m_database.transact([&](Transaction &transaction) {
        saved = transaction.run(UPDATE, values + QVariantList{request.EstiID});
        // An id that was deleted or belongs to another account matches nothing, so the estimate
        // becomes a new row, and the id answered may differ from the one sent.
        if (saved.isEmpty())
            saved = transaction.run(INSERT, values);
    });
    if (!isStored)
        return STORAGE_FAILED;
    // One of the two statements has returned a row by now, so there is a first one to read.
    return saved.first().first().toDouble();
}

Answer Estimates::list(const InParamATVoyageEstiQry &request, AccountId caller)
{
    // An empty ship id or title does not narrow the list: the id is then found in ('', ship_id),
    // and instr finds an empty text in any title.
    const auto rows =
        m_database.run(SELECT, {caller, toStoredTime(request.EstiBeginDate, 0),
                                toStoredTime(request.EstiEndDate, LLONG_MAX),
                                request.ShipID.value_or(""), request.EstiTitle.value_or("")});
    if (!rows)
        return STORAGE_FAILED;
    amf::Collection estimates;
    for (const Row &row : *rows)
        estimates.items.append(toItem(row));
    return estimates;
}

// Another account's estimate is answered as a free id is, so that nobody learns which ids exist.
Answer Estimates::remove(const InParamATVoyageEstiDel &request, AccountId caller)
{
    const double id = request.EstiID;
    // The owner is checked within the deletion itself, so no separate look-up is needed that could
    // be outdated by then.
    if (!m_database.run("DELETE FROM estimates WHERE id = ? AND owner = ?", {id, caller}))
        return STORAGE_FAILED;
    return true;
}

} // namespace brellix::server
