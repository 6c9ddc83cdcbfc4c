#pragma once

#include "sqlite/Responder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <map>
#include <variant>

namespace brellix {

/// A blocking connection to one SQLite file, for the thread that made it. It prepares each
/// statement text once.
class Connection
{
    Q_DISABLE_COPY_MOVE(Connection)

public:
    using Outcome = std::variant<SQLRows, QSqlError>;

    /// Creates the file when it does not exist. After a failed open, as with an empty file name,
    /// every statement gives the error of the open.
    explicit Connection(const QString &file);
    ~Connection();

    /// The key K binds the parameter ":K"; a parameter without a key is null.
    Outcome run(const QString &sql, const QVariantHash &parameters);

private:
    const QString m_name;
    QSqlDatabase m_database;
    QSqlError m_openError;
    std::map<QString, QSqlQuery> m_prepared;
};

} // namespace brellix
