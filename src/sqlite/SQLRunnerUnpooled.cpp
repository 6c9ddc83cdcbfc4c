#include "sqlite/SQLRunnerUnpooled.h"

#include "sqlite/Connection.h"

namespace brellix {

SQLRunnerUnpooled::SQLRunnerUnpooled(const QString &databaseFile)
{
    m_worker.moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(&m_worker, [this, databaseFile] {
        m_connection = std::make_unique<Connection>(databaseFile);
    });
}

SQLRunnerUnpooled::~SQLRunnerUnpooled()
{
    QMetaObject::invokeMethod(&m_worker, [this] {
        m_connection.reset();
        m_thread.quit();
    });
    m_thread.wait();
}

void SQLRunnerUnpooled::execute(const QString &sql, const QVariantHash &parameters,
                                Responder responder)
{
    const CallbackOwner owner(responder.owner);
    m_queue.push_back({sql, parameters, std::move(responder), owner});
    if (m_queue.size() == 1)
        startFirst();
}

void SQLRunnerUnpooled::startFirst()
{
    const PendingStatementUnpooled &statement = m_queue.front();
    QMetaObject::invokeMethod(
        &m_worker, [this, sql = statement.sql, values = statement.parameters] {
            const Connection::Outcome outcome = m_connection->run(sql, values);
            QMetaObject::invokeMethod(this, [this, outcome] { completeFirst(outcome); });
        });
}

void SQLRunnerUnpooled::completeFirst(const Connection::Outcome &outcome)
{
    // The statement stays in the queue during its callback, so one submitted there has to wait.
    if (const PendingStatementUnpooled &statement = m_queue.front(); statement.owner.allowsCall()) {
        const Responder &responder = statement.responder;
        if (const auto *rows = std::get_if<SQLRows>(&outcome); rows && responder.result)
            responder.result(*rows);
        if (const auto *error = std::get_if<QSqlError>(&outcome); error && responder.error)
            responder.error(*error);
    }
    m_queue.pop_front();
    if (!m_queue.empty())
        startFirst();
}

} // namespace brellix
