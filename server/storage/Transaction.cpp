#include "storage/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace brellix::server {
namespace {

void bind(QSqlQuery &query, const QVariantList &values)
{
    for (const QVariant &value : values) {
        // Qt would bind a text that was never set as NULL.
        const bool isUnsetText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.addBindValue(isUnsetText ? QVariant("") : value);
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

    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    Rows rows;
    if (query.prepare(sql)) {
        bind(query, values);
        if (query.exec())
            rows = fetch(query);
    }
    if (!query.lastError().isValid())
        return rows;

    qWarning("%s: %s", qUtf8Printable(m_connection.databaseName()),
             qUtf8Printable(query.lastError().text()));
    m_hasFailed = true;
    return {};
}

bool Transaction::finish()
{
    run("COMMIT");
    if (m_hasFailed)
        m_connection.rollback();
    return !m_hasFailed;
}

} // namespace brellix::server
