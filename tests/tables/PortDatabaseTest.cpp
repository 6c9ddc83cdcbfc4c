/*
 * Runs SQL against the database file beside the test binary and compares the rows as text. SetUp
 * opens a named connection for each test and TearDown removes it; select finds it again by that
 * name.
 */
#include "support/Printers.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gmock/gmock.h>

namespace brellix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PortDatabase : public testing::Test
{
protected:
    void SetUp() override
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(QCoreApplication::applicationDirPath() + "/data/distancem.db");
        // Keeps tests from changing the file, and makes open fail on a missing one, where SQLite
        // would otherwise create an empty database.
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        ASSERT_TRUE(database.open());
    }

    // No query may still use the connection at this point; the one in select ends with its call.
    void TearDown() override { QSqlDatabase::removeDatabase(connection); }

    /// Each row is its values, joined by blanks.
    static std::vector<std::string> select(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(connection));
        EXPECT_TRUE(query.exec(sql));
        std::vector<std::string> rows;
        while (query.next()) {
            QStringList values;
            for (int column = 0; column < query.record().count(); ++column)
                values.append(query.value(column).toString());
            rows.push_back(values.join(' ').toStdString());
        }
        return rows;
    }

private:
    static constexpr auto connection = "shipped";
};

TEST_F(PortDatabase, HoldsThePortsAndHasNeverBeenSynced)
{
    // Rounding yields floating-point values, which QVariant writes without a fraction: -29, not
    // -29.0.
    EXPECT_THAT(select("select PortName, CountryCode, round(Latitude), round(Longitude) "
                       "from portinfo where PortName like 'richards b%'"),
                ElementsAre("Richards Bay ZA -29 32"));
    EXPECT_THAT(select("select PortDelSyncTime, PortUpdateSyncTime from synctime"),
                ElementsAre("0 0"));
}

TEST_F(PortDatabase, APrefixSearchNeitherScansNorSorts)
{
    // The range shows that LIKE is answered from an index. ElementsAre with one matcher also
    // demands a plan of a single step, and a sort would add a second.
    EXPECT_THAT(select("explain query plan select * from portinfo "
                       "where PortName like 'sha%' order by PortName limit 20"),
                ElementsAre(HasSubstr("(PortName>? AND PortName<?)")));
}

} // namespace
} // namespace brellix::test
