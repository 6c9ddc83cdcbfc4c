/*
 * Checks which ports a typed text finds, in what order and how many, and that SQLite can answer
 * the search from an index. Statements finish asynchronously, so column() hands its caller a
 * Responder, waits for rows or an error, and returns one column as strings. Both found() and the
 * query plan test go through it.
 */
#include "localdb/PortSearch.h"
#include "localdb/SQLService.h"
#include "support/TestPlatform.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace brellix::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PortSearch : public testing::Test
{
protected:
    /// One column of the rows that the statement returns.
    static std::vector<std::string> column(const char *name, const auto &ask)
    {
        // The callbacks write to these locals by reference, so the wait for isDone has to come
        // before the return.
        std::vector<std::string> values;
        QObject owner;
        bool isDone = false;
        ask(Responder{.owner = &owner,
                      .result =
                          [&](const SQLRows &rows) {
                              for (const QVariantMap &row : rows)
                                  values.push_back(row[name].toString().toStdString());
                              isDone = true;
                          },
                      .error =
                          [&](const QSqlError &error) {
                              // An error also ends the wait, so a failed statement is reported at
                              // once and not as a timeout.
                              ADD_FAILURE() << error.text().toStdString();
                              isDone = true;
                          }});
        EXPECT_TRUE(waitUntil([&] { return isDone; }));
        return values;
    }

    static std::vector<std::string> found(const QString &typed)
    {
        return column("PortName",
                      [&](Responder responder) { searchPorts(typed, std::move(responder)); });
    }

    const TestPlatform platform;
};

TEST_F(PortSearch, FindsAShippedPortByTheBeginningOfEitherName)
{
    // Either name counts from its beginning and in any case, but "togram" from the middle finds
    // nothing. A "%" must be taken literally, since as a wildcard it would match every name.
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"chatt", {"Chittagong (Chattogram)"}},
        {"CHITTAGONG", {"Chittagong (Chattogram)"}},
        {"chattogram)", {"Chittagong (Chattogram)"}},
        {"sept-", {"Seven Islands (Sept-Iles)"}},
        {"skaw", {"Skagen (Skaw)"}},
        {"togram", {}},
        {"(", {}},
        {"%", {}},
    };
    for (const auto &[typed, names] : cases)
        EXPECT_EQ(found(typed), names) << typed;

    // Whichever of its names begins so, a port comes once and in the order of the list.
    const std::vector<std::string> sk = found("sk");
    // Both Skagen and Skaw begin with "sk", so this port matches twice.
    EXPECT_THAT(sk, Contains("Skagen (Skaw)").Times(1));
    EXPECT_TRUE(std::ranges::is_sorted(sk, [](const std::string &a, const std::string &b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive)
               < 0;
    }));
    // A single letter fits many more ports; the result stops at 20.
    EXPECT_EQ(found("s").size(), 20);
}

TEST_F(PortSearch, ReadsBothNamesFromAnIndex)
{
    const auto plan = column("detail", [](Responder responder) {
        // The prefix with its last letter moved on by one, "sk" to "sl", bounds a range of names
        // that an index can look up.
        SQLService::getInstance().execute(
            QString("EXPLAIN QUERY PLAN ") + PORT_SEARCH,
            {{"pattern", "sk%"}, {"prefix", "sk"}, {"prefixEnd", "sl"}}, std::move(responder));
    });
    EXPECT_THAT(plan, Contains(HasSubstr("portinfo_by_second_name")));
    // SQLite reports SCAN when it walks through a whole table or index, which must not happen to
    // the table here.
    EXPECT_THAT(plan, Not(Contains(HasSubstr("SCAN portinfo"))));
}

} // namespace
} // namespace brellix::test
