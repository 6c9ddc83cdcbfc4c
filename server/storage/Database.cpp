/*
 * Runs all work on one SQLite connection in a thread of its own. Callers hand over a function,
 * which is queued to that thread, and wait for its result, so the connection has a single user and
 * needs no lock. Opening applies the settings, then brings tables, added columns and their indexes
 * up to date in one transaction. Work must not call back into the same Database, as the thread
 * would wait for itself.
 */
#include "storage/Database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace brellix::server {
namespace {

// Set outside any transaction, where the journal mode cannot change and foreign keys stay as they
// were.
constexpr const char *SETTINGS[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = FULL",
    "PRAGMA foreign_keys = ON",
};

// AUTOINCREMENT keeps the id of a deleted row from coming back.
constexpr const char *TABLES[] = {
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT NOT NULL UNIQUE,
        nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
        company TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        locale TEXT NOT NULL DEFAULT 'en_US'))",
    R"(CREATE TABLE IF NOT EXISTS estimates (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        owner INTEGER NOT NULL REFERENCES accounts,
        modified INTEGER NOT NULL,
        ship_id TEXT NOT NULL,
        ship_name TEXT NOT NULL,
        title TEXT NOT NULL,
        description TEXT NOT NULL,
        content TEXT NOT NULL))",
    "CREATE INDEX IF NOT EXISTS estimates_by_owner ON estimates (owner, modified)",
    R"(CREATE TABLE IF NOT EXISTS feedback (
        id INTEGER PRIMARY KEY,
        sender INTEGER NOT NULL REFERENCES accounts,
        received INTEGER NOT NULL,
        content TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS ports (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        country TEXT NOT NULL,
        lat REAL NOT NULL,
        lon REAL NOT NULL,
        modified INTEGER NOT NULL,
        is_deleted INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS advert_showings (
        viewer INTEGER NOT NULL REFERENCES accounts,
        advert INTEGER NOT NULL,
        last_shown INTEGER NOT NULL,
        PRIMARY KEY (viewer, advert)))",
};

/// Columns that came after their tables, and are added to a database from before them.
constexpr struct
{
    const char *table;
    const char *column;
    // Must suit ALTER TABLE, where SQLite takes no UNIQUE or PRIMARY KEY, and NOT NULL only with a
    // default. Plain TEXT leaves NULL in the rows already there.
    const char *definition;
} ADDED_COLUMNS[] = {
    // Filled in by the accounts, which alone know how to fold a nickname.
    {"accounts", "nickname_key", "TEXT"},
};

// Kept apart from TABLES because in an older database the column exists only once ADDED_COLUMNS
// has been applied.
constexpr const char *ON_ADDED_COLUMNS[] = {
    "CREATE INDEX IF NOT EXISTS accounts_by_nickname_key ON accounts (nickname_key)",
};

bool fail(const QSqlDatabase &connection, const QSqlError &error)
{
    qWarning("%s: %s", qUtf8Printable(connection.databaseName()), qUtf8Printable(error.text()));
    return false;
}

/// Logs the reason for a failure.
bool prepare(QSqlDatabase &connection)
{
    if (!connection.open())
        return fail(connection, connection.lastError());
    QSqlQuery query(connection);
    for (const char *sql : SETTINGS) {
        if (!query.exec(sql))
            return fail(connection, query.lastError());
    }

    // Written to the disk once, and whole or not at all.
    Transaction transaction(connection);
    for (const char *sql : TABLES)
        transaction.run(sql);
    for (const auto &[table, column, definition] : ADDED_COLUMNS) {
        const QString find = "SELECT 1 FROM pragma_table_info('%1') WHERE name = '%2'";
        const QString add = "ALTER TABLE %1 ADD COLUMN %2 %3";
        // On a new file accounts lacks nickname_key, so the lookup gives no row and the column is
        // added; at the next opening it gives one row and nothing is altered. After a failure the
        // result is empty too, but then the second run does nothing.
        if (transaction.run(find.arg(table, column)).isEmpty())
            transaction.run(add.arg(table, column, definition));
    }
    for (const char *sql : ON_ADDED_COLUMNS)
        transaction.run(sql);
    return transaction.finish();
}

} // namespace

Database::Database()
{
    m_threadContext.moveToThread(&m_thread);
    m_thread.start();
}

Database::~Database()
{
    onOwnThread([this] {
        // The member gives up its handle before the removal, since Qt wants none left in use.
        const QString name = std::exchange(m_connection, {}).connectionName();
        QSqlDatabase::removeDatabase(name);
        return true;
    });
    // Comes after the work above, which needs the thread's event loop. The wait is needed because
    // a QThread must not be destroyed while it runs.
    m_thread.quit();
    m_thread.wait();
}

bool Database::open(const QString &file)
{
    return onOwnThread([&] {
        // The path doubles as the connection's name, so two objects in one process must not open
        // the same file: Qt would replace the first connection.
        m_connection = QSqlDatabase::addDatabase("QSQLITE", file);
        m_connection.setDatabaseName(file);
        return prepare(m_connection);
    });
}

bool Database::transact(const std::function<void(Transaction &)> &work)
{
    return onOwnThread([&] {
        Transaction transaction(m_connection);
        work(transaction);
        return transaction.finish();
    });
}

std::optional<Rows> Database::run(const QString &sql, const QVariantList &values)
{
    Rows rows;
    // Rows read before a commit that fails are dropped. An empty list therefore means success
    // without rows.
    if (!transact([&](Transaction &transaction) { rows = transaction.run(sql, values); }))
        return std::nullopt;
    return rows;
}

bool Database::onOwnThread(const std::function<bool()> &work)
{
    bool result = false;
    // Blocking keeps what the work captured by reference alive until it is done.
    QMetaObject::invokeMethod(&m_threadContext, work, Qt::BlockingQueuedConnection, &result);
    return result;
}

} // namespace brellix::server
