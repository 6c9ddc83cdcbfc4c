/*
 * Wraps statements between BEGIN and COMMIT and keeps each prepared query under its SQL text for
 * reuse. The first error, even one from BEGIN, sets a flag that turns later runs into no-ops and
 * makes the end a rollback.
 */
#include "storage/Transaction.h"

#include <QSqlError>
#include <QSqlRecord>

namespace brellix::server {
namespace {

// A QVariant without any value is bound as it is, which is how a caller stores NULL.
void bind(QSqlQuery &query, const QVariantList &values)
{
    for (int position = 0; position < values.size(); ++position) {
        const QVariant &value = values[position];
        // Qt would bind a text that was never set as NULL.
        const bool isUnsetText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.bindValue(position, isUnsetText ? QVariant("") : value);
    }
}

Rows fetch(QSqlQuery &query)
{
    Rows rows;
    const int columnCount = query.record().count();
    while (query.next()) {
        Row &row = rows.emplace_back();
        for (int column = 0; column < columnCount; ++column)
            row.append(query.value(column));
    }
    return rows;
}

} // namespace

Transaction::Transaction(const QSqlDatabase &connection) : m_connection(connection)
{
    run("BEGIN");
}

Rows Transaction::run(const QString &sql, const QVariantList &values)
{
    if (m_hasFailed)
        return {};

    auto prepared = m_prepared.find(sql);
    if (prepared == m_prepared.end()) {
        prepared = m_prepared.insert(sql, QSqlQuery(m_connection));
        prepared->setForwardOnly(true);
        prepared->prepare(sql);
    }
    QSqlQuery &query = *prepared;
    Rows rows;
    // A failed prepare has left its error in the query, so it is not executed.
    if (!query.lastError().isValid()) {
        bind(query, values);
        if (query.exec())
            rows = fetch(query);
    }
    // Read after the fetch, to catch errors met while stepping through rows, and before finish()
    // clears it.
    const QSqlError error = query.lastError();
    // Lets go of the rows read, so that the statement holds nothing back from the commit.
    query.finish();
    if (!error.isValid())
        return rows;

    qWarning("%s: %s", qUtf8Printable(m_connection.databaseName()), qUtf8Printable(error.text()));
    m_hasFailed = true;
    return {};
}

bool Transaction::finish()
{
    // Skipped after an earlier failure; if the commit itself fails, it sets the flag and is rolled
    // back as well.
    run("COMMIT");
    if (m_hasFailed)
        m_connection.rollback();
    return !m_hasFailed;
}

} // namespace brellix::server
