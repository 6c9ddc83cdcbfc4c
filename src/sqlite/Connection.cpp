#include "sqlite/Connection.h"

#include <QSqlRecord>
#include <QUuid>

namespace brellix {
namespace {

void rebind(QSqlQuery &query, const QVariantHash &parameters)
{
    // A query keeps the values of its last run.
    for (int i = 0, count = int(query.boundValues().size()); i < count; ++i)
        query.bindValue(i, QVariant());
    for (const auto &[key, value] : parameters.asKeyValueRange())
        query.bindValue(':' + key, value);
}

SQLRows readRows(QSqlQuery &query)
{
    const QSqlRecord columns = query.record();
    SQLRows rows;
    while (query.next()) {
        QVariantMap &row = rows.emplace_back();
        for (int i = 0; i < columns.count(); ++i)
            row.insert(columns.fieldName(i), query.isNull(i) ? QVariant() : query.value(i));
    }
    return rows;
}

} // namespace

Connection::Connection(const QString &file)
    : m_name(QUuid::createUuid().toString()),
      m_database(QSqlDatabase::addDatabase("QSQLITE", m_name))
{
    m_database.setDatabaseName(file);
    // SQLite would take an empty name as the wish for a temporary database.
    if (file.isEmpty()) {
        m_openError = QSqlError("There is no database file", {}, QSqlError::ConnectionError);
    } else if (!m_database.open()) {
        m_openError = m_database.lastError();
    } else {
        // These two only count for a new file.
        m_database.exec("PRAGMA page_size = 1024");
        m_database.exec("PRAGMA auto_vacuum = NONE");
    }
}

Connection::~Connection()
{
    m_prepared.clear();
    m_database = {};
    QSqlDatabase::removeDatabase(m_name);
}

Connection::Outcome Connection::run(const QString &sql, const QVariantHash &parameters)
{
    if (m_openError.isValid())
        return m_openError;

    auto prepared = m_prepared.find(sql);
    if (prepared == m_prepared.end()) {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            return query.lastError();
        prepared = m_prepared.emplace(sql, std::move(query)).first;
    }

    QSqlQuery &query = prepared->second;
    rebind(query, parameters);
    if (!query.exec())
        return query.lastError();
    const SQLRows rows = readRows(query);
    // A query can still fail between two rows.
    const QSqlError error = query.lastError();
    query.finish();
    return error.isValid() ? Outcome(error) : Outcome(rows);
}

} // namespace brellix
