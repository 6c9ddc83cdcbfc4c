/*
 * Checks the ports, vessels, dictionaries and bunker prices that the service hands out, and that
 * the application's own port list follows the service's. Port tests replace ports.csv, restart the
 * service and ask what has changed or gone since an earlier time. That time is taken from the last
 * change received, which works because changes come oldest first.
 */
#include "dto/business/CatalogueRecords.h"
#include "dto/business/ShipRecords.h"
#include "localdb/PortDbService.h"
#include "localdb/PortSyncService.h"
#include "server/ServiceTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace brellix::test {
namespace {

struct CatalogueTest : ServiceTest
{
    // Puts the table in place before the restart, so that the service starts with it, then signs
    // in afresh for the calls that follow.
    void restartWithPorts(const QByteArray &rows)
    {
        service.putFile("ports.csv", "id,name,country,lat,lon\n" + rows);
        service.restart();
        signIn(user);
    }

    static Outcome changedSince(const QDateTime &time)
    {
        return ask<SPServiceLocator>(InParamSPMobilePortSyncQry{.LastModifyTime = time});
    }

    static Outcome deletedSince(const QDateTime &time)
    {
        return ask<SPServiceLocator>(InParamSPMobilePortDelQry{.LastModifyTime = time});
    }

    // Changes come oldest first, so the last one bears the latest time. For an empty list, value()
    // yields an invalid QVariant.
    static QDateTime timeOfLast(const Outcome &changes)
    {
        const QVariantList items = changes.items();
        return amf::member(items.value(items.size() - 1), "lastModifyTime").toDateTime();
    }

    static QStringList dictionary(int type)
    {
        return ask<PAServiceLocator>(InParamPAAllDictQry{.DictTypeID = type}).column("dictID");
    }

    // Registered anew for each test, and used again after every restart within it.
    const User user = service.registerUser();
};

TEST_F(CatalogueTest, TellsHowThePortsHaveChangedOldestFirst)
{
    restartWithPorts("9001,Kept,NL,52,4\n9002,Moved,NL,53,5\n9003,Dropped,NL,51,3\n");
    const QDateTime synced = timeOfLast(changedSince({}));
    // Starting again with the same table must not mark any port as changed.
    service.restart();
    signIn(user);
    EXPECT_THAT(changedSince(synced).items(), IsEmpty());

    // Only 9002 has new figures, with its latitude going from 53 to 53.5, and 9003 is left out,
    // which counts as a deletion.
    restartWithPorts("9001,Kept,NL,52,4\n9002,Moved,NL,53.5,5\n");
    EXPECT_THAT(changedSince(synced).column("latitude"), ElementsAre("53.5"));
    EXPECT_THAT(deletedSince(synced).column("portID"), ElementsAre("9003"));

    restartWithPorts("9000,Added,NL,50,2\n9001,Kept,NL,52,4\n9002,Moved,NL,53.5,5\n"
                     "9003,Dropped,NL,51,3\n");
    // "Moved" changed at the restart before, so it precedes the two ports that came with this one.
    // "Dropped" is back and must leave the list of deletions.
    EXPECT_THAT(changedSince(synced).column("portName"), ElementsAre("Moved", "Added", "Dropped"));
    EXPECT_THAT(deletedSince(synced).items(), IsEmpty());
}

TEST_F(CatalogueTest, TheApplicationsPortListCatchesUp)
{
    QFile shipped(QCoreApplication::applicationDirPath() + "/service-data/ports.csv");
    ASSERT_TRUE(shipped.open(QFile::ReadOnly));
    // The order of the reads matters: the first skips the heading, the second takes out the port
    // to be dropped, and readAll then gives the remaining rows.
    shipped.readLine();
    const QString dropped = shipped.readLine().split(',').first();
    restartWithPorts(shipped.readAll() + "900001,Added,NL,52,4.25\n");
    PortSyncService::getInstance().syncDelPortInfo();
    PortSyncService::getInstance().syncUpdatePortInfo();

    const GClient &client = GClient::getInstance();
    // The two syncs finish in their own time, and each sets its time in the client when it is
    // done.
    ASSERT_TRUE(waitUntil([&] { return client.portUpdateSyncTime && client.portDelSyncTime; }));
    const QDateTime synced = QDateTime::fromMSecsSinceEpoch(client.portUpdateSyncTime);
    EXPECT_THAT(changedSince(synced).items(), IsEmpty());

    // Restarts the client's side, so that the list is loaded from what the syncs stored.
    platform.restart();
    PortDbService::getInstance().loadPort();
    const QList<PortItem> &ports = PortDbService::getInstance().portArr();
    ASSERT_TRUE(waitUntil([&] { return !ports.isEmpty(); }));
    // The item holds longitude before latitude, the reverse of the table's order.
    EXPECT_THAT(ports, testing::Contains(FieldsAre("Added,NL", "900001", 4.25, 52)));
    EXPECT_EQ(std::ranges::count(ports, dropped, &PortItem::data), 0);
}

TEST_F(CatalogueTest, EveryVesselHasTheFiguresThatAnEstimateNeeds)
{
    const auto particulars = [](const QString &id) {
        return ask<ATServiceLocator>(InParamATEstiShipQry{.ShipID = id}).items();
    };
    signInGuest();
    const QStringList ids = ask<SIServiceLocator>(InParamSIShipSimpleInfoQry()).column("shipID");
    ASSERT_FALSE(ids.isEmpty());
    for (const QString &id : ids) {
        // If a vessel has no particulars, value(0) gives an invalid QVariant, and the next check
        // stops the test there.
        const auto ship = amf::fromValue<OutParamATEstiShipQry>(particulars(id).value(0));
        ASSERT_TRUE(ship);
        EXPECT_EQ(ship->shipID, id);
        // The extra parentheses keep the macro from splitting its arguments at the commas within
        // the braces.
        EXPECT_THAT((std::array{ship->ballastEcoSpeed, ship->ladenEcoSpeed, ship->fOEcoBallast,
                                ship->fOEcoLaden, ship->fOPortWork, ship->fOPortIdle,
                                ship->dOBallast, ship->dOPortWork, ship->dOPortIdle}),
                    testing::Each(testing::Gt(0)));
    }
    // An empty id must match no vessel, not all of them.
    EXPECT_THAT(particulars(""), IsEmpty());
}

TEST_F(CatalogueTest, DictionariesNeedNoSignInAndEveryTaskHasACaption)
{
    EXPECT_EQ(dictionary(20101).value(0), "MT");
    const QStringList tasks = dictionary(31003);
    EXPECT_THAT(tasks, IsSupersetOf({"Loading", "Discharging", "Ballast", "Routing"}));
    // In English a caption may be the same as its key, as with "Loading". In Chinese a text equal
    // to the key shows that the caption is lacking.
    Texts::setLocale(Texts::CHINESE);
    for (const QString &task : tasks)
        EXPECT_NE(Texts::get(task), task);
}

TEST_F(CatalogueTest, GroupsBunkerPricesByPortInTheOrderOfTheFile)
{
    // Singapore has rows on both sides of Busan, so its two prices must be gathered into one group
    // that keeps its first place.
    service.putFile("bunker-prices.csv", "port,grade,price\nSingapore,VLSFO,560.5\n"
                                         "Busan,VLSFO,585\nSingapore,LSMGO,700\n");
    service.restart();
    const QVariant reply = await([](RemoteResponder responder) {
                               GLServiceLocator::getInstance().qryBunkerPrice(0, responder);
                           }).result;
    EXPECT_GT(amf::number(amf::member(reply, "syncTime")), 0);
    // The prices arrive as JSON within a string. Parsing both sides ignores spacing and the order
    // of keys, but the order of ports and prices still counts.
    EXPECT_EQ(QJsonDocument::fromJson(amf::member(reply, "bunkerPriceStr").toByteArray()),
              QJsonDocument::fromJson(R"([
        {"port": "Singapore",
         "data": [{"price": 560.5, "type": "VLSFO"}, {"price": 700, "type": "LSMGO"}]},
        {"port": "Busan", "data": [{"price": 585, "type": "VLSFO"}]}])"));
}

TEST_F(CatalogueTest, ADamagedTableStopsTheStartAndDeletesNoPort)
{
    // "north" and "east" are not numbers, so the start fails and the helper never gets to its
    // sign-in.
    EXPECT_ANY_THROW(restartWithPorts("1,Nowhere,NL,north,east\n"));
    // Neither the damaged table nor its removal may be taken to mean that ports were dropped.
    QFile::remove(service.pathOf("ports.csv"));
    service.restart();
    signIn(user);
    EXPECT_THAT(deletedSince({}).items(), IsEmpty());
}

} // namespace
} // namespace brellix::test
