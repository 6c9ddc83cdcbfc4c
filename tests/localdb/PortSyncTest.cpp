/*
 * Tests the local port database: its first copy from the shipped file, the syncs that add and
 * delete ports, and its recovery after failures and kills. A ScriptedService supplies the replies;
 * sync() sends a query and answers it, and settle() waits until the resulting statements are done.
 * Checks that follow start() see what was stored, since a new run has loaded it again. The kill
 * test lets a second process work on the same storage.
 */
#include "data/LocalDataManager.h"
#include "localdb/PortDbService.h"
#include "localdb/PortSyncService.h"
#include "localdb/SQLService.h"
#include "session/GClient.h"
#include "support/ScriptedService.h"
#include "support/TestPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>

namespace brellix::test {
namespace {

constexpr char UPDATES[] = "InParamSPMobilePortSyncQry";
constexpr char DELETIONS[] = "InParamSPMobilePortDelQry";
// In milliseconds since the epoch; the tests add small offsets to it to tell changes apart.
constexpr qint64 MARCH = 1'803'859'200'000;

// Latitude is a number and longitude a text, so a sync has to cope with both.
QVariant port(int id, const QString &name, qint64 time)
{
    return QVariantMap{
        {"portID", id},          {"portName", name},
        {"countryCode", "NZ"},   {"latitude", -36.84},
        {"longitude", "174.78"}, {"lastModifyTime", QDateTime::fromMSecsSinceEpoch(time)}};
}

/// Ports 1 to `count`, each a millisecond later than the one before.
QVariant ports(int count)
{
    amf::Collection list;
    for (int id = 1; id <= count; ++id)
        list.items.append(port(id, QString("Port %1").arg(id), MARCH + id));
    return list;
}

class PortDatabase : public testing::Test
{
protected:
    void settle()
    {
        // The service comes first, because handling its replies is what queues statements; asked
        // earlier, the queue could look idle too soon.
        service.settle();
        ASSERT_TRUE(waitUntil([] { return SQLService::getInstance().isIdle(); }));
    }

    void sql(const QString &statement)
    {
        const auto fail = [](const QSqlError &error) { FAIL() << error.text().toStdString(); };
        SQLService::getInstance().execute(statement, {}, {.owner = &owner, .error = fail});
        settle();
    }

    /// Starts a run and loads what it starts with.
    void start()
    {
        platform.restart();
        PortDbService::getInstance().loadPort();
        PortDbService::getInstance().loadSyncTime();
        settle();
    }

    void sync(const char *query, const Answer &answer)
    {
        PortSyncService &syncs = PortSyncService::getInstance();
        // This compares addresses, not text, so callers must pass the constants UPDATES and
        // DELETIONS themselves.
        query == UPDATES ? syncs.syncUpdatePortInfo() : syncs.syncDelPortInfo();
        service.answer(query, answer);
        settle();
    }

    /// Another process uses the storage until it writes beyond this many bytes of a file.
    void runUntilKilled(qint64 bytes, const QVariant &updates)
    {
        platform.restart();
        // A standing answer, because the other process asks at a moment the test does not control.
        // The hold() below returns to answers given one by one.
        service.on(UPDATES, updates);
        QProcess run;
        run.start(QCoreApplication::applicationDirPath() + "/doomed-run",
                  {platform.storage.path(), service.endpoint(), QString::number(bytes)});
        EXPECT_TRUE(waitUntil([&] { return run.state() == QProcess::NotRunning; }));
        // On Unix, QProcess gives the signal's number as the exit code of a killed process. A run
        // that ended normally, before reaching its limit, fails here.
        EXPECT_EQ(run.exitCode(), SIGKILL);
        service.hold(UPDATES);
    }

    static const QList<PortItem> &portArr() { return PortDbService::getInstance().portArr(); }
    static GClient &client() { return GClient::getInstance(); }

    // Must be declared before platform, whose initialiser asks it for the endpoint.
    ScriptedService service;
    TestPlatform platform{service.endpoint()};
    QObject owner;
};

TEST_F(PortDatabase, IsCopiedOnceAndTriedAgainAfterAFailure)
{
    const QString shipped = std::exchange(platform.applicationDir, "/nowhere");
    start();
    EXPECT_TRUE(portArr().isEmpty());
    // A failed copy may leave nothing behind that the next run could take for a database.
    EXPECT_TRUE(QDir(platform.storage.path()).isEmpty());

    platform.applicationDir = shipped;
    start();
    EXPECT_GT(portArr().size(), 1000);

    // Marks the copy: if the next start copied the shipped file again, there would be over a
    // thousand ports and not two.
    sql("delete from portinfo where PortName not in ('Singapore', 'Rotterdam')");
    start();
    ASSERT_EQ(portArr().size(), 2);
    EXPECT_EQ(portArr()[0].label, "Rotterdam,NL");
    EXPECT_NEAR(portArr()[0].lat, 52, 0.2);
}

TEST_F(PortDatabase, TakesEveryPortWhereverTheBatchesEnd)
{
    // Ports are inserted in batches of 51, as the count in KeepsItsSyncTimeWhenAnyStatementFails
    // bears out. So 52 is one batch and one port, 102 is two full batches, and 101 and 103 lie on
    // either side.
    for (const int count : {1, 52, 53, 101, 102, 103}) {
        // Without this, ports from the round before would hide one that was missed.
        sql("delete from portinfo");
        sync(UPDATES, ports(count));
        EXPECT_EQ(portArr().size(), count);
        EXPECT_EQ(client().portUpdateSyncTime, MARCH + count);
    }
}

TEST_F(PortDatabase, GoesOnFromWhereTheLastSyncEnded)
{
    sql("delete from portinfo");
    // Port 7 comes twice and the later entry wins. The sync time becomes MARCH + 2, that of the
    // last entry, although port 8 carries the higher MARCH + 9.
    sync(UPDATES, amf::Collection{{port(7, "Zeta", MARCH), port(8, "Gone", MARCH + 9),
                                   port(7, "O'Brien's", MARCH + 2)}});
    // Port 99 is not in the table and still counts for the time; the entry without a time leaves
    // MARCH + 4 in place.
    sync(DELETIONS, amf::Collection{{port(8, "", MARCH + 3), port(99, "", MARCH + 4),
                                     QVariantMap{{"portID", 100}}}});
    start();

    ASSERT_EQ(portArr().size(), 1);
    const PortItem &kept = portArr().first();
    // The apostrophe survives the SQL, and the longitude sent as text arrives as a number.
    EXPECT_EQ(std::tie(kept.label, kept.data, kept.lat, kept.lon),
              std::tuple("O'Brien's,NZ", "7", -36.84, 174.78));

    // These answers bring no ports; what matters is the time that each request asks from.
    sync(UPDATES, Fault{"Session timeout"});
    sync(DELETIONS, amf::Collection());
    EXPECT_EQ(service.lastCall(UPDATES).field("LastModifyTime").toDateTime(),
              QDateTime::fromMSecsSinceEpoch(MARCH + 2));
    EXPECT_EQ(service.lastCall(DELETIONS).field("LastModifyTime").toDateTime(),
              QDateTime::fromMSecsSinceEpoch(MARCH + 4));
}

TEST_F(PortDatabase, KeepsItsSyncTimeWhenAnyStatementFails)
{
    sql("delete from portinfo");
    sql("create trigger full before insert on portinfo when new.PortID = 2"
        " begin select raise(abort, 'full'); end");
    sql("create trigger held before delete on portinfo when old.PortID = 52"
        " begin select raise(abort, 'held'); end");

    sync(UPDATES, ports(120));
    sync(DELETIONS, ports(53));
    start();

    // Port 2 takes its whole batch of 51 with it, so 52 to 120 are stored. Of the deletions, 52 is
    // held back and 53 goes, which leaves 68.
    EXPECT_EQ(portArr().size(), 120 - 51 - 1);
    // One failed statement is enough to keep the time back, so the next sync asks for the same
    // changes again.
    EXPECT_EQ(client().portUpdateSyncTime, 0);
    EXPECT_EQ(client().portDelSyncTime, 0);
}

TEST_F(PortDatabase, LetsNoSyncStoreTheTimeOfAnother)
{
    sql("create trigger full before insert on portinfo when new.PortID = 9999"
        " begin select raise(abort, 'full'); end");
    // Both queries are out before either is answered. The refusal of port 9999 must neither store
    // its own later time nor cost the first sync its MARCH + 500.
    PortSyncService::getInstance().syncUpdatePortInfo();
    PortSyncService::getInstance().syncUpdatePortInfo();
    service.answer(UPDATES, ports(500));
    service.answer(UPDATES, amf::Collection{{port(9999, "Refused", MARCH + 9999)}});
    settle();

    EXPECT_EQ(client().portUpdateSyncTime, MARCH + 500);
}

TEST_F(PortDatabase, AndTheSettingsOutliveAKillInMidWrite)
{
    constexpr int SYNCED = 4000;
    const qint64 shipped = QFileInfo(Platform::applicationPath("data/distancem.db")).size();
    // The limit applies to each file, and the run writes the setting, then the copy, then the
    // sync. 20 bytes stop the setting, so 11 stays; half the database lets 15 through but stops
    // the copy; 10,000 bytes beyond its size stop the sync and leave a journal.
    const struct
    {
        const char *during;
        qint64 bytes;
        double defaultSpeed;
        bool leavesJournal;
    } kills[] = {
        {"the rewriting of a store", 20, 11, false},
        {"the first copy", shipped / 2, 15, false},
        {"a sync", shipped + 10'000, 15, true},
    };
    for (const auto &[during, bytes, defaultSpeed, leavesJournal] : kills) {
        SCOPED_TRACE(during);
        // Each round needs its own first copy, so nothing may remain from the one before.
        QDir(platform.storage.path()).removeRecursively();
        // The other process does not change the locale, so it shows whether the rest of the store
        // survives.
        LocalDataManager::setLocale("zh_CN");
        LocalDataManager::setDefaultSpeed(11);
        runUntilKilled(bytes, ports(SYNCED));
        EXPECT_EQ(QFile::exists(Platform::storagePath("data/distancem.db-journal")), leavesJournal);

        start();
        EXPECT_EQ(LocalDataManager::getLocale(), "zh_CN");
        EXPECT_EQ(LocalDataManager::getDefaultSpeed(), defaultSpeed);
        EXPECT_GT(portArr().size(), 1000);
        // The killed sync has stored no time, so the next one starts from the beginning.
        EXPECT_EQ(client().portUpdateSyncTime, 0);
        sync(UPDATES, ports(SYNCED));
        // The total is exactly 4000 because the synced IDs cover those of the shipped ports and
        // replace them.
        EXPECT_EQ(portArr().size(), SYNCED);
        EXPECT_EQ(client().portUpdateSyncTime, MARCH + SYNCED);
    }
}

TEST_F(PortDatabase, IsNotSyncedForTheGuest)
{
    // The guest is recognised by this ID, and neither sync may then send a call.
    client().userInfo.UserID = platform.settings.DEMO_USER_ID;
    PortSyncService::getInstance().syncDelPortInfo();
    PortSyncService::getInstance().syncUpdatePortInfo();
    EXPECT_TRUE(service.calls().isEmpty());
}

} // namespace
} // namespace brellix::test
