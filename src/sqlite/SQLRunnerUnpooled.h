#pragma once

#include "sqlite/Responder.h"
#include "utils/CallbackOwner.h"

#include <QThread>

#include <deque>
#include <memory>

namespace brellix {

class Connection;

/// Runs SQL on one database, off the UI thread: one statement at a time, in the order submitted.
/// A statement starts only when the callback of the one before it has returned.
class SQLRunnerUnpooled final : public QObject
{
    Q_OBJECT

public:
    /// When the file cannot be opened, every statement ends in its error callback.
    explicit SQLRunnerUnpooled(const QString &databaseFile);
    /// Waits for the statement in flight and drops the rest.
    ~SQLRunnerUnpooled() override;

    /// The key K of `parameters` binds ":K". Values never belong in the text, which is prepared
    /// once and kept.
    void execute(const QString &sql, const QVariantHash &parameters, Responder responder);

    bool isIdle() const { return m_queue.empty(); }

private:
    struct PendingStatementUnpooled
    {
        QString sql;
        QVariantHash parameters;
        Responder responder;
        CallbackOwner owner;
    };

    void startFirst();
    void completeFirst(const std::variant<SQLRows, QSqlError> &outcome);

    /// The first one is in flight.
    std::deque<PendingStatementUnpooled> m_queue;

    QThread m_thread;
    // These two belong to that thread.
    QObject m_worker;
    std::unique_ptr<Connection> m_connection;
};

} // namespace brellix
