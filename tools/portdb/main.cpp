#include "Fail.h"
#include "tables/PortTable.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace brellix::server {
namespace {

// The sync binds every value as text; these column types turn ids and positions back into numbers.
// SQLite serves LIKE from an index only if the column ignores case as LIKE does.
constexpr const char *SCHEMA[] = {
    R"(CREATE TABLE portinfo (
        PortID INTEGER PRIMARY KEY,
        PortName TEXT COLLATE NOCASE,
        CountryCode TEXT,
        Latitude REAL,
        Longitude REAL,
        WayPointType TEXT))",
    "CREATE INDEX portinfo_by_name ON portinfo (PortName)",
    // The second name, in brackets after the first.
    "CREATE INDEX portinfo_by_second_name "
    "ON portinfo (substr(PortName, instr(PortName, '(') + 1) COLLATE NOCASE)",
    "CREATE TABLE synctime (PortDelSyncTime INTEGER, PortUpdateSyncTime INTEGER)",
    // From time 0 the first sync brings every port, whichever service answers it.
    "INSERT INTO synctime VALUES (0, 0)",
};

QSqlError fill(const QSqlDatabase &database, const QList<Port> &ports)
{
    QSqlQuery query(database);
    for (const char *statement : SCHEMA) {
        if (!query.exec(statement))
            return query.lastError();
    }
    if (!query.prepare("INSERT INTO portinfo VALUES (?, ?, ?, ?, ?, '')"))
        return query.lastError();
    for (const Port &port : ports) {
        for (const QVariant &value :
             QVariantList{port.id, port.name, port.country, port.lat, port.lon})
            query.addBindValue(value);
        if (!query.exec())
            return query.lastError();
    }
    return {};
}

QSqlError writeDatabase(const QString &path, const QList<Port> &ports)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE");
    database.setDatabaseName(path);
    if (!database.open() || !database.transaction())
        return database.lastError();
    if (const QSqlError error = fill(database, ports); error.isValid())
        return error;
    return database.commit() ? QSqlError() : database.lastError();
}

int run(const QStringList &arguments)
{
    if (arguments.size() != 3)
        return fail("Usage: make-port-database PORTS.csv NEW.db");
    const PortTable ports = readPortTable(arguments[1]);
    if (!ports.error.isEmpty())
        return fail(ports.error);
    if (const QSqlError error = writeDatabase(arguments[2], ports.rows); error.isValid())
        return fail(arguments[2] + ": " + error.text());
    return EXIT_SUCCESS;
}

} // namespace
} // namespace brellix::server

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    return brellix::server::run(QCoreApplication::arguments());
}
