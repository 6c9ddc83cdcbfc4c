/*
 * Saves, lists, filters and deletes voyage estimates through a real service, and checks that they
 * belong to one user and outlast failures. The fixture registers Ann and signs her in, and the
 * helpers then act for whoever is signed in at the time. Lists come back with the latest change
 * first, which the expected orders of titles rely on. Where a state cannot be reached by calls, a
 * test changes the database directly.
 */
#include "dto/business/EstimateRecords.h"
#include "server/ServiceTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace brellix::test {
namespace {

struct EstimatesTest : ServiceTest
{
    // Although ann is declared last, she is registered before this body runs, and the service in
    // the base class is up before that.
    EstimatesTest() { signIn(ann); }

    static Outcome trySave(double id, const QString &title, const QString &shipID = "")
    {
        return ask<ATServiceLocator>(InParamATEstiMod4Mobile{.EstiID = id,
                                                             .ShipID = shipID,
                                                             .EstiTitle = title,
                                                             .EstiDesc = "About " + title,
                                                             .EstiContent = '{' + title + '}'});
    }

    // An id of 0 makes a new estimate, and the result is the id under which it is stored. After a
    // fault the test is marked as failed and 0 is returned.
    static double save(double id, const QString &title, const QString &shipID = "")
    {
        const Outcome outcome = trySave(id, title, shipID);
        EXPECT_EQ(outcome.fault, "");
        return outcome.result.toDouble();
    }

    static Outcome remove(double id)
    {
        return ask<ATServiceLocator>(InParamATVoyageEstiDel{.EstiID = id});
    }

    static QStringList titles(const InParamATVoyageEstiQry &query = {})
    {
        return ask<ATServiceLocator>(query).column("estiTitle");
    }

    const User ann = service.registerUser();
};

TEST_F(EstimatesTest, SavesOverwritesListsAndDeletes)
{
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const double coal = save(0, "Coal");
    const double ore = save(0, "Ore");
    // The quotes and Chinese characters must come back unchanged from the database.
    EXPECT_EQ(save(coal, "煤炭 'B'", "6"), coal);

    // Coal was made first but saved last, so it heads the list.
    const QVariant row = ask<ATServiceLocator>(InParamATVoyageEstiQry()).items().value(0);
    EXPECT_EQ(amf::member(row, "estiID"), coal);
    EXPECT_EQ(amf::member(row, "estiDesc"), "About 煤炭 'B'");
    EXPECT_EQ(amf::member(row, "estiContent"), "{煤炭 'B'}");
    EXPECT_EQ(amf::member(row, "shipName"), "Capesize 180K");
    EXPECT_GE(amf::member(row, "lastModifyTime").toDateTime(), before);

    EXPECT_EQ(remove(ore).fault, "");
    // Deleting an estimate that is already gone is no fault.
    EXPECT_EQ(remove(ore).fault, "");
    EXPECT_THAT(titles(), ElementsAre("煤炭 'B'"));

    // Another device may still hold the deleted id, and must not overwrite a later estimate by it.
    EXPECT_NE(save(0, "Grain"), ore);
    EXPECT_NE(save(ore, "Ore again"), ore);
    EXPECT_THAT(titles(), ElementsAre("Ore again", "Grain", "煤炭 'B'"));
}

TEST_F(EstimatesTest, FiltersByPeriodVesselAndTitle)
{
    save(0, "Old coal", "1");
    // Only "Old coal" exists at this point, so it alone moves back by 400 days of 86400000 ms
    // each, which is more than any year.
    tamper("UPDATE estimates SET modified = modified - 400 * 86400000");
    save(0, "Coal 5%", "10");
    save(0, "Ore 55");

    const QDateTime yearAgo = QDateTime::currentDateTime().addYears(-1);
    EXPECT_THAT(titles({.EstiBeginDate = yearAgo}), ElementsAre("Ore 55", "Coal 5%"));
    EXPECT_THAT(titles({.EstiEndDate = yearAgo}), ElementsAre("Old coal"));
    EXPECT_THAT(titles({.ShipID = "1"}), ElementsAre("Old coal"));
    // An empty vessel does not filter, and the case of letters in a title does not matter.
    EXPECT_THAT(titles({.ShipID = "", .EstiTitle = "COAL"}), ElementsAre("Coal 5%", "Old coal"));
    // The percent sign is taken literally. As a wildcard it would match "Ore 55" too.
    EXPECT_THAT(titles({.EstiTitle = "5%"}), ElementsAre("Coal 5%"));
}

TEST_F(EstimatesTest, NobodyReachesAnothersEstimate)
{
    const double id = save(0, "Ann's");
    // This must be a copy taken now, since userInfo refers to the session, which the next sign-in
    // fills anew.
    const QString annsOperID = userInfo().OperID;

    signIn(service.registerUser({"bob@example.com", "secret-2", "Robert"}));
    EXPECT_THAT(titles({.OperID = annsOperID}), IsEmpty());
    // Bob's save under Ann's id makes an estimate of his own under another id.
    EXPECT_NE(save(id, "Bob's"), id);
    // Which ids exist must not show either.
    const Outcome anothers = remove(id);
    const Outcome free = remove(id + 1000);
    EXPECT_EQ(anothers.fault, free.fault);
    EXPECT_EQ(anothers.result, free.result);

    signInGuest();
    EXPECT_THAT(trySave(0, "A guest's").fault, HasSubstr("guest"));
    EXPECT_THAT(titles(), IsEmpty());

    signIn(ann);
    EXPECT_THAT(titles(), ElementsAre("Ann's"));
}

TEST_F(EstimatesTest, AnAnsweredSaveSurvivesAKill)
{
    save(0, "Coal");
    // The killed service cannot finish any work later, so the estimate must be stored by the time
    // the save is answered.
    service.kill();
    service.restart();
    signIn(ann);
    EXPECT_THAT(titles(), ElementsAre("Coal"));
}

TEST_F(EstimatesTest, ASaveThatFailsSaysSoAndChangesNothing)
{
    const double id = save(0, "Coal");
    EXPECT_THAT(ask<ATServiceLocator>(InParamATEstiMod4Mobile{.EstiID = id}).fault,
                HasSubstr("no content"));

    // The trigger stops updates but not inserts. So overwriting Coal fails, while a new estimate
    // can still be saved and shows that the service goes on working.
    tamper("CREATE TRIGGER full BEFORE UPDATE ON estimates BEGIN SELECT raise(FAIL, 'full'); END");
    EXPECT_THAT(trySave(id, "Lost").fault, HasSubstr("database"));
    save(0, "Ore");
    // Coal keeps its title and its place behind Ore.
    EXPECT_THAT(titles(), ElementsAre("Ore", "Coal"));
}

} // namespace
} // namespace brellix::test
