/*
 * Checks that the runner executes statements one after another in a background queue and reports
 * the outcomes through the event loop. Tests submit statements with responders that write into a
 * log, then call query, which waits for the whole queue and so makes the log complete. The
 * database is a file in a temporary folder, new for each test.
 */
#include "sqlite/SQLRunnerUnpooled.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brellix::test {

// Filled from a row by rowsAs, which matches columns with these fields. Because Q_GADGET stands in
// a source file, the .moc include at the end of the file is needed.
struct Berth
{
    Q_GADGET

public:
    RECORD_FIELD(QString, Name);
    RECORD_FIELD(double, Depth) = 0;
};

namespace {

class SQLRunner : public testing::Test
{
protected:
    /// Writes the name into `log` when the statement succeeds, and "!" with it when it fails.
    Responder logged(const QString &name)
    {
        return {.owner = &owner,
                .result = [=, this](const SQLRows &) { log.append(name); },
                .error = [=, this](const QSqlError &) { log.append('!' + name); }};
    }

    SQLRows query(const QString &sql, const QVariantHash &parameters = {})
    {
        // Captured by reference, which holds because the wait ends before this function returns.
        // If the statement failed, no rows were set and value() throws, ending the test.
        std::optional<SQLRows> rows;
        runner.execute(sql, parameters,
                       {.owner = &owner, .result = [&](const SQLRows &found) { rows = found; }});
        EXPECT_TRUE(waitUntil([&] { return runner.isIdle(); }));
        return rows.value();
    }

    // Declared before the runner and so destroyed after it: the folder must outlast the database
    // inside it.
    QTemporaryDir folder;
    QObject owner;
    QStringList log;
    SQLRunnerUnpooled runner{folder.filePath("test.db")};
};

TEST_F(SQLRunner, RunsStatementsInTheOrderSubmittedWhateverBecomesOfThem)
{
    const auto submitAnother = [this](const SQLRows &) {
        runner.execute("select 1", {}, logged("nested"));
    };
    runner.execute("create table t (id primary key)", {},
                   {.owner = &owner, .result = submitAnother});
    {
        // The owner is gone before the outcome can be delivered. The insert still runs, which is
        // why the next insert of 1 is a duplicate, but nothing is logged.
        QObject gone;
        Responder orphan = logged("orphan");
        orphan.owner = &gone;
        runner.execute("insert into t values (1)", {}, orphan);
    }
    runner.execute("insert into t values (1)", {}, logged("duplicate"));
    // Fails with no error handler, and the statements after it must run all the same.
    runner.execute("nonsense", {}, {.owner = &owner});
    runner.execute("insert into t values (2)", {}, logged("insert"));
    Responder unowned = logged("unowned");
    // A null owner, unlike a destroyed one, does not stop the delivery.
    unowned.owner = nullptr;
    runner.execute("select 1", {}, unowned);
    EXPECT_TRUE(log.isEmpty());

    // Submitted before any outcome is delivered, so "nested", which is submitted from the first
    // outcome, queues behind it and is logged last. The two rows are those of the orphan and of
    // "insert".
    EXPECT_EQ(query("select id from t").size(), 2);
    EXPECT_EQ(log, QStringList({"!duplicate", "insert", "unowned", "nested"}));
    // SQLite's usual default is 4096, so the runner must have set this size itself.
    EXPECT_EQ(query("pragma page_size")[0]["page_size"], 1024);
}

TEST_F(SQLRunner, BindsOnlyTheValuesOfEachRun)
{
    query("create table berth (Name, Depth)");
    const QString insert = "insert into berth values (:name, :depth)";
    query(insert, {{"name", "O'Brien'); drop table berth; --"}, {"depth", 14.5}});
    // The same statement without a depth must store null, not the 14.5 bound in the run before.
    query(insert, {{"name", "North"}});

    const SQLRows rows = query("select name, depth from berth");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["Name"], "O'Brien'); drop table berth; --");
    EXPECT_FALSE(rows[1]["Depth"].isValid());
    EXPECT_EQ(rowsAs<Berth>(rows)[0].Depth, 14.5);
}

TEST_F(SQLRunner, FailsEveryStatementWhenTheDatabaseCannotBeOpened)
{
    // SQLite creates a missing file but not a missing folder, so the opening fails. The statement
    // submitted at once and the one submitted after the failure both get their error.
    SQLRunnerUnpooled failed(folder.filePath("missing/test.db"));
    failed.execute("select 1", {}, logged("early"));
    ASSERT_TRUE(waitUntil([&] { return failed.isIdle(); }));
    failed.execute("select 1", {}, logged("late"));
    ASSERT_TRUE(waitUntil([&] { return failed.isIdle(); }));
    EXPECT_EQ(log, QStringList({"!early", "!late"}));
}

} // namespace
} // namespace brellix::test

#include "SQLRunnerTest.moc"
