#pragma once

#include "gateway/Answer.h"
#include "storage/Transaction.h"

#include <QThread>

#include <functional>
#include <optional>

namespace brellix::server {

inline const Refusal STORAGE_FAILED{"The service cannot use its database. Please try again later."};

/// The service's one SQLite file. Any thread may use it; transactions run one after another, and
/// one that has returned is on the disk.
class Database
{
    Q_DISABLE_COPY_MOVE(Database)

public:
    Database();
    ~Database();

    /// Creates the file and its tables as far as they are missing. Logs the reason for a failure.
    [[nodiscard]] bool open(const QString &file);

    [[nodiscard]] bool transact(const std::function<void(Transaction &)> &work);
    /// A transaction of one statement.
    [[nodiscard]] std::optional<Rows> run(const QString &sql, const QVariantList &values = {});

private:
    bool onOwnThread(const std::function<bool()> &work);

    // Qt ties a connection to the thread that made it.
    QThread m_thread;
    QObject m_threadContext;
    QSqlDatabase m_connection;
};

} // namespace brellix::server
