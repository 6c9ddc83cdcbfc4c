#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace brellix::server {

/// The values of one row, in the order of the columns asked for.
using Row = QVariantList;
using Rows = QList<Row>;

/// Statements that take effect together or not at all. After one has failed the others do nothing
/// and give no rows, so there is no need to check between them.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase &connection);

    /// Binds the values to the question marks in turn. A statement is parsed once in a
    /// transaction, however many rows it is run for.
    Rows run(const QString &sql, const QVariantList &values = {});

    /// Commits, or undoes everything and logs why.
    [[nodiscard]] bool finish();

private:
    QSqlDatabase m_connection;
    QHash<QString, QSqlQuery> m_prepared;
    bool m_hasFailed = false;
};

} // namespace brellix::server
