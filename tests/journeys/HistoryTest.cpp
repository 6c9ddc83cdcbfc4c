/*
 * Checks the history screen: filtering, opening, deleting, and what happens when answers are late,
 * wrong or missing. The first tests store documents with the service and read them back through
 * the interface. Those of ScriptedHistory answer the requests themselves, which lets them choose
 * the order and the content of the answers. There the query sent on opening the history is still
 * pending when a test begins, so the first answer to LIST belongs to it.
 */
#include "journeys/Estimates.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace brellix::test {
namespace {

constexpr char DELETE[] = "InParamATVoyageEstiDel";

void pickPeriod(Journey &user, const char *captionKey)
{
    user.tap("timeBtn");
    user.pick(Texts::get(captionKey));
}

void search(Journey &user, const QString &text)
{
    user.fill("serachBox", text);
    user.tap("goBtn");
}

TEST_P(EveryPhone, TheHistoryFiltersByPeriodVesselAndTitle)
{
    const QString markup = "<b>Coal</b> & coke";
    const QString lengthy = QString("大豆 Santos to Qingdao, ").repeated(8);
    const QString document = documentOf(sampleEstimate());
    Journey user(GetParam());
    user.startSignedIn();
    store(user, lengthy, document, "2");
    store(user, markup, document);
    store(user, "Coal, Newcastle", document, "6");
    store(user, "Coal, Richards Bay", document, "2");

    // The history opens with the period of the last month, so two months later the four records
    // lie outside it. The period that ends a year ago leaves them out as well, and only
    // timeFilter2 brings them back.
    user.platform().clock.setNow(user.platform().clock.now().addMonths(2));
    user.openMenuItem("menuHistory");
    EXPECT_EQ(user.text("listNote"), Texts::get("recordNone"));
    user.screenshot("history-empty");
    pickPeriod(user, "timeFilter5");
    EXPECT_THAT(user.texts("historyRow"), IsEmpty());
    user.tap("timeBtn");
    user.screenshot("history-periods");
    user.pick(Texts::get("timeFilter2"));
    EXPECT_THAT(user.texts("historyRow"), SizeIs(4));
    user.tap("historyRow[1]");
    user.screenshot("history");

    user.tap("RecordView/vslBtn");
    user.pick("Supramax 58K");
    // The newest record comes first: the one from Richards Bay was stored last and the lengthy one
    // first. Both were stored for ship "2", whose name precedes the title.
    EXPECT_THAT(user.texts("historyRow"),
                ElementsAre("(Supramax 58K)\nCoal, Richards Bay", "(Supramax 58K)\n" + lengthy));
    EXPECT_FALSE(user.shows("actionBar"));
    // The spaces and the small letter must not matter. The lengthy title drops out because it
    // lacks the word.
    search(user, " coal ");
    EXPECT_THAT(user.texts("historyRow"), ElementsAre("(Supramax 58K)\nCoal, Richards Bay"));
    user.tap("RecordView/vslBtn");
    user.pick(Catalogue::noVesselLabel());
    // Lifting the vessel filter leaves the search text in force, so the lengthy title stays away.
    // The record without a ship has no name in front, and its tags appear as plain characters.
    EXPECT_THAT(user.texts("historyRow"), ElementsAre("(Supramax 58K)\nCoal, Richards Bay",
                                                      "(Capesize 180K)\nCoal, Newcastle", markup));
}

TEST(History, AnOpenedEstimateShowsAtOnceOnWhicheverTabWasShown)
{
    // The total of 4,032.0 is that of 14 sea days at 12 knots: 14 * 24 * 12.
    const std::tuple<Tab, QString, QString> sights[] = {
        {Tab::Map, "ttlDistanceLabel", "4,032.0"},
        {Tab::PortRotation, "portRow[2]/seaDayBox", "4.00"},
        {Tab::Cargo, "cargoRow/addCommBox", "2.5"},
        {Tab::Bunker, "FOPrice", "450"},
        {Tab::Report, "profiteBox", "370.00"},
    };
    Journey user;
    user.startSignedIn();
    store(user, "Sample", documentOf(sampleEstimate()));

    for (const auto &[tab, path, text] : sights) {
        // Each round first puts a different estimate in place. Otherwise the sample loaded in the
        // round before would already show the expected text, and a tab that failed to refresh
        // would go unnoticed.
        showReportOf(user, {.foPrice = 1, .pData = {{.PortID = "815"}}});
        user.app().switchTopBar(tab);
        user.advance(1s);
        // The keypad stays open on a field of the estimate that is given up.
        if (tab == Tab::PortRotation)
            user.enterNumber("totals/speedBox", "9");
        load(user, "Sample");
        EXPECT_EQ(user.text(path), text);
        EXPECT_EQ(user.property("topBar", "selectedIndex"), int(tab));
        user.screenshot(QString("opened-on-tab-%1").arg(int(tab)));
    }
}

TEST(History, AnUnreadableDocumentLeavesTheOpenEstimateAsItWas)
{
    Journey user;
    user.startSignedIn();
    // The first document breaks off before its end and cannot be parsed. The second can be parsed
    // but has a number where the list of cargoes belongs, so it fails only when its types are
    // checked.
    store(user, "Truncated", documentOf({}).chopped(1));
    store(user, "Ill-typed", documentOf({}).replace(R"("cargoData":[])", R"("cargoData":7)"));
    showReportOf(user, sampleEstimate());
    user.openMenuItem("menuHistory");
    // Copied after the history has opened, so that only the failed attempts lie between the copy
    // and the comparison.
    const EstiInputData before = openEstimate();

    for (const char *title : {"Truncated", "Ill-typed"}) {
        user.tapText("historyRow", title);
        actOnRow(user, "loadBtn");
        EXPECT_EQ(user.activeView(), "RecordView");
        EXPECT_TRUE(openEstimate() == before);
        EXPECT_THAT(user.messages(), ElementsAre(Texts::get("recordUnreadable").arg(title)));
        user.screenshot("history-unreadable");
        // The next round expects exactly one message, so this one has to be closed first.
        user.tap("alertCloseBtn");
    }
}

TEST(History, AnEstimateLackingAPartOpensWithTheOthers)
{
    Journey user;
    user.startSignedIn();
    QJsonObject document = QJsonDocument::fromJson(documentOf(sampleEstimate()).toUtf8()).object();
    document.remove("vesselData");
    document.remove("resultData");
    store(user, "Partial", QJsonDocument(document).toJson());
    // The price of 1 and the port are there to be replaced: a price of 0 after loading shows that
    // a part absent from the document is reset and not carried over from the estimate that was
    // open.
    showReportOf(user, {.foPrice = 1, .pData = {{.PortID = "815"}}});
    user.app().switchTopBar(Tab::Map);
    user.advance(1s);

    load(user, "Partial");
    EXPECT_EQ(user.activeView(), "DistanceEstView");
    EXPECT_EQ(openEstimate().EstiTitle, "Partial");
    EXPECT_EQ(openEstimate().shipID, "");
    EXPECT_EQ(openEstimate().foPrice, 0);
    ASSERT_THAT(openEstimate().cData, SizeIs(1));
    EXPECT_EQ(openEstimate().cData[0].Quantity, sampleEstimate().cData[0].Quantity);
    EXPECT_THAT(openEstimate().pData, SizeIs(3));
    EXPECT_EQ(user.text("ttlDistanceLabel"), "4,032.0");
    user.screenshot("history-partial");
}

TEST(History, TheOpenEstimateCanBeDeletedAndSavedAnew)
{
    Journey user;
    user.startSignedIn();
    store(user, "Kept", documentOf({}));
    store(user, "Doomed", documentOf(sampleEstimate()));
    load(user, "Doomed");

    user.openMenuItem("menuHistory");
    user.tapText("historyRow", "Doomed");
    actOnRow(user, "delBtn");
    EXPECT_THAT(user.texts("historyRow"), ElementsAre("Kept"));
    EXPECT_FALSE(user.shows("actionBar"));
    // The deleted estimate stays open but loses its number, so the next save creates a record
    // instead of changing one that is gone.
    EXPECT_EQ(openEstimate().EstiID, 0);

    user.tap("RecordView/backBtn");
    user.tap("tab5");
    user.tap("reportSection/saveBtn");
    // No title is typed here, so the new record can be called "Doomed" only if the open estimate
    // has kept its title. It is listed before "Kept" because it is now the newest.
    user.tap("savePanel/saveBtn");
    user.advance(2s);
    user.openMenuItem("menuHistory");
    EXPECT_THAT(user.texts("historyRow"), ElementsAre("Doomed", "Kept"));
}

class ScriptedHistory : public testing::Test
{
protected:
    ScriptedHistory()
    {
        user.startSignedIn();
        user.openMenuItem("menuHistory");
    }

    /// Records with the titles "Voyage 1" and so on.
    static QVariant rows(int first, int last)
    {
        // The title and the description differ so that a test can tell which one is used: the list
        // shows "Voyage 3", while the opened estimate is called "About 3". A last number below the
        // first, as in rows(1, 0), gives an empty collection.
        amf::Collection rows;
        for (int id = first; id <= last; ++id) {
            rows.items.append(QVariantMap{{"estiID", id},
                                          {"estiTitle", QString("Voyage %1").arg(id)},
                                          {"estiDesc", QString("About %1").arg(id)},
                                          {"estiContent", documentOf({})},
                                          {"lastModifyTime", QDateTime({2027, 2, 3}, {9, 5})}});
        }
        return rows;
    }

    // Must be declared before the user, who is constructed with it and has to be destroyed before
    // it.
    ScriptedService service;
    Journey user{service};
};

TEST_F(ScriptedHistory, OnlyTheLatestQueryIsHeard)
{
    pickPeriod(user, "timeFilter4");
    pickPeriod(user, "timeFilter5");
    const QList<ServiceCall> queries = service.calls(LIST);
    // One query comes from opening the history and one from each period picked. They overlap, as
    // none has been answered yet.
    ASSERT_THAT(queries, SizeIs(3));
    const QDateTime now = user.platform().clock.now();
    EXPECT_EQ(queries[0].field("EstiBeginDate"), now.addMonths(-1));
    EXPECT_EQ(queries[1].field("EstiEndDate"), QVariant());
    EXPECT_EQ(queries[2].field("EstiBeginDate"), QVariant());
    EXPECT_EQ(queries[2].field("EstiEndDate"), now.addYears(-1));
    EXPECT_TRUE(user.shows("listBusy"));

    // The latest query is answered first. The two overtaken answers must then change nothing: not
    // the rows, and, in the case of the fault, not the messages either.
    service.answer(queries[2], rows(3, 3));
    service.answer(queries[1], rows(2, 2));
    service.answer(queries[0], Fault{"Down"});
    EXPECT_THAT(user.texts("historyRow"), ElementsAre("Voyage 3"));
    EXPECT_EQ(user.text("rowTime"), "02/03/2027 9:05");
    EXPECT_THAT(user.messages(), IsEmpty());

    user.tap("historyRow");
    actOnRow(user, "loadBtn");
    EXPECT_EQ(openEstimate().EstiID, 3);
    EXPECT_EQ(openEstimate().EstiTitle, "About 3");
}

TEST_F(ScriptedHistory, TheRowsStandUntilAnAnswerReplacesThem)
{
    service.answer(LIST, rows(1, 2));
    search(user, "ore");
    EXPECT_THAT(user.texts("historyRow"), SizeIs(2));
    // The user sees only what follows the exception's name and colon, here "Down".
    service.answer(LIST, Fault{"com.brellix.QuarnException :Down"});
    EXPECT_THAT(user.texts("historyRow"), ElementsAre("Voyage 1", "Voyage 2"));
    EXPECT_THAT(user.messages(), ElementsAre("Down"));
    user.screenshot("history-query-failed");
    user.tap("alertCloseBtn");

    pickPeriod(user, "timeFilter2");
    // An answer that is no collection counts as a failure, so the two rows remain. The empty
    // collection further down is a valid answer and does clear the list.
    service.answer(LIST, QVariant("rows"));
    EXPECT_THAT(user.texts("historyRow"), SizeIs(2));
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("recordFailed")));
    user.tap("alertCloseBtn");
    user.tap("goBtn");
    service.answer(LIST, rows(3, 3));
    EXPECT_THAT(user.texts("historyRow"), ElementsAre("Voyage 3"));
    user.tap("goBtn");
    service.answer(LIST, rows(1, 0));
    EXPECT_THAT(user.texts("historyRow"), IsEmpty());
    EXPECT_EQ(user.text("listNote"), Texts::get("recordNone"));

    user.tap("goBtn");
    // This fault ends the session instead of raising a message, so the user is back at the login.
    service.answer(LIST, Fault{"Account at another location of your login"});
    EXPECT_EQ(user.activeView(), "LoginView");
}

TEST_F(ScriptedHistory, AnExpiredTokenRepeatsTheQuery)
{
    // The query is sent a second time without a message. A delete that times out is reported to
    // the user instead.
    service.answer(LIST, TIMED_OUT);
    EXPECT_THAT(user.messages(), IsEmpty());
    EXPECT_THAT(service.calls(LIST), SizeIs(2));
}

TEST_F(ScriptedHistory, ADoubleTapWhereTheBarAppearsNeitherDeletesNorOpens)
{
    service.answer(LIST, rows(1, 2));
    for (const char *button : {"delBtn", "loadBtn"}) {
        user.tap("historyRow[1]");
        // The first tap on the row shows the bar only to learn where the button will be, and the
        // second hides it again. Of the two taps at that spot, the first selects the row lying
        // there and the second lands on the button that has just appeared over it. The bar must
        // still be there afterwards, as neither action was taken.
        const QPoint spot = user.reveal(button);
        user.tap("historyRow[1]");
        user.advance(1s);

        user.tapAt(spot);
        user.advance(200ms);
        user.tapAt(spot);
        ASSERT_TRUE(user.shows("actionBar")) << button;
        user.tap("historyRow[1]");
    }
    EXPECT_THAT(service.calls(DELETE), IsEmpty());
}

TEST_F(ScriptedHistory, TheBarFollowsTheSelectionAndADeleteKeepsThePlace)
{
    service.answer(LIST, rows(1, 30));
    user.tap("historyRow[1]");
    EXPECT_NEAR(user.bounds("actionBar").center().y(), user.bounds("historyRow[1]").center().y(),
                1);
    user.drag({100, 600}, {100, 500});
    EXPECT_FALSE(user.shows("actionBar"));

    // Rows are 120 pixels high, so the list now starts 90 pixels into Voyage 21, of which only 30
    // are left in sight. A tap 10 pixels down falls on that remainder. One 200 pixels down is at
    // 2490 + 200 = 2690, which is row 22 counted from 0, or Voyage 23.
    user.find("estList")->setProperty("contentY", 20 * 120 + 90);
    const QPoint top = user.bounds("listGroup").topLeft().toPoint();
    user.tapAt(top + QPoint(100, 10));
    EXPECT_FALSE(user.shows("actionBar")) << "Most of this row is out of sight.";

    user.tapAt(top + QPoint(100, 200));
    actOnRow(user, "delBtn");
    service.answer(DELETE, TIMED_OUT);
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("errFailtoDelRecord")));
    EXPECT_FALSE(user.property("delBtn", "enabled").toBool());

    user.tapAt(top + QPoint(100, 200));
    actOnRow(user, "delBtn");
    EXPECT_EQ(service.lastCall(DELETE).field("EstiID"), 23);
    service.answer(DELETE, QVariant());
    // After a delete the list is queried again. Finding both neighbours of Voyage 23 among the
    // rows shows that the list has not jumped back to its start.
    service.answer(LIST, amf::Collection{*amf::items(rows(1, 22)) + *amf::items(rows(24, 30))});
    EXPECT_THAT(user.texts("historyRow"), testing::IsSupersetOf({"Voyage 22", "Voyage 24"}));
}

} // namespace
} // namespace brellix::test
