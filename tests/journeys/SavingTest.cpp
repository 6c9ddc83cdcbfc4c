/*
 * Tests which record a save goes to, what the user is told, and what happens when the session
 * expires or a reply comes late. The first test saves to a service that keeps the records; the
 * Saving fixture uses a scripted one, where a save stays open until answer() supplies its reply.
 * Saves wait for one another, so replies are given in the order of the saves. An EstiID of 0 asks
 * for a new record, and the id in the reply goes to the estimate if that is still open.
 */
#include "estimate/EstimateRecord.h"
#include "journeys/Estimates.h"
#include "support/LoginReplies.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace brellix::test {
namespace {

QStringList history(Journey &user)
{
    user.openMenuItem("menuHistory");
    const QStringList labels = user.texts("historyRow");
    user.tap("RecordView/backBtn");
    return labels;
}

QString notSaved(const QString &title)
{
    return Texts::get("eSaveFailed").arg(title);
}

TEST_P(EveryPhone, SaveOverwritesAndSaveAsBeginsAnotherRecord)
{
    Journey user(GetParam());
    user.startSignedIn();
    // The history's periods must reach the real time, with which the service stamps a save.
    user.platform().clock.setNow(QDateTime::currentDateTime());
    showReportOf(user, sampleEstimate());

    user.tap("reportSection/saveBtn");
    user.screenshot("save-panel");
    // The title is still blank, so this tap saves nothing, and the text typed next goes into the
    // title field.
    user.tap("savePanel/saveBtn");
    user.type("Soya, March");
    user.tap("savePanel/saveBtn");
    EXPECT_FALSE(user.shows("savePanel"));
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("eSaveSuccess")));
    user.screenshot("saved");
    user.advance(2s);
    EXPECT_THAT(user.messages(), IsEmpty());

    // Either tap closes the panel and discards the text. The second pass proves it, as it starts
    // again from the saved title and not from the longer one.
    for (const char *away : {"reportSection/saveBtn", "sectionTitle"}) {
        user.tap("reportSection/saveBtn");
        user.type(", never saved");
        EXPECT_EQ(user.text("txtDesc"), "Soya, March, never saved");
        user.tap(away);
        EXPECT_FALSE(user.shows("savePanel"));
    }

    save(user, "Soya, April");
    user.advance(2s);
    EXPECT_THAT(history(user), ElementsAre("Soya, April"));

    save(user, "Maize", "saveAsBtn");
    user.advance(2s);
    // Every token has expired.
    user.service().restart();
    save(user, "Maize, firm");
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("eSaveSuccess")));
    user.advance(2s);
    EXPECT_THAT(history(user), ElementsAre("Maize, firm", "Soya, April"));
}

// Starts each test with record 7, titled Old, open on the report. service is declared before user
// because user is built on it and has to be destroyed first.
class Saving : public testing::Test
{
protected:
    Saving()
    {
        user.startSignedIn();
        open(7, "Old");
    }

    void open(double estiID, const QString &title, double foPrice = 450)
    {
        EstiInputData input = sampleEstimate();
        input.foPrice = foPrice;
        // Id and title are set last, on the estimate that this call has just opened.
        showReportOf(user, input);
        openEstimate().EstiID = estiID;
        openEstimate().EstiTitle = title;
    }

    QList<double> sentIDs()
    {
        QList<double> ids;
        for (const ServiceCall &call : service.calls(SAVE))
            ids.append(call.field("EstiID").toDouble());
        return ids;
    }

    // Reads the price from the content that was sent, since the open estimate may have changed in
    // the meantime.
    double lastSentPrice()
    {
        const QString content = service.lastCall(SAVE).field("EstiContent").toString();
        return readEstimateRecord(decodeEstiContent(content).value()).input.foPrice;
    }

    void answer(const Answer &answer)
    {
        service.answer(SAVE, answer);
        user.settle();
    }

    void expectOpen(double estiID, const QString &title)
    {
        EXPECT_EQ(openEstimate().EstiID, estiID);
        EXPECT_EQ(openEstimate().EstiTitle, title);
    }

    ScriptedService service;
    Journey user{service};
};

TEST_F(Saving, AReplyThatIsNoPositiveIdIsAFailure)
{
    // Each of these leaves record 7 open under its old title, so the next pass sends 7 again. The
    // failure is still shown after a minute and has to be closed by hand.
    for (const QVariant &reply : QVariantList{{}, "stored", true, 0, -3, qQNaN(), qInf()}) {
        save(user, "New");
        answer(reply);
        user.advance(1min);
        EXPECT_THAT(user.messages(), ElementsAre(notSaved("New")));
        expectOpen(7, "Old");
        user.tap("alertCloseBtn");
    }
    EXPECT_THAT(sentIDs(), testing::Each(7));
}

TEST_F(Saving, AFailureOutlastsTheMessageOfTheSaveBeforeIt)
{
    save(user, "First");
    save(user, "Second");
    // First succeeds and Second fails. The success message runs out by itself, and its end must
    // not remove the failure shown after it.
    answer(QVariant(7));
    answer(Fault{"com.brellix.QuarnException :Disk full"});
    user.advance(1min);
    EXPECT_THAT(user.messages(), ElementsAre("Disk full\n" + notSaved("Second")));
    user.screenshot("save-failed");
    expectOpen(7, "First");
}

TEST_F(Saving, AFailedSaveAsSparesTheRecordUntilTheNextRefresh)
{
    save(user, "Copy", "saveAsBtn");
    for (int attempt = 0; attempt < 2; ++attempt) {
        answer(Fault{"Down"});
        user.tap("alertCloseBtn");
        // Until the copy is stored, a plain save asks for a new record again and does not
        // overwrite 7. Tapping tab5 in the second pass refreshes the estimate and ends this, so
        // the third save goes to 7.
        if (attempt == 1)
            user.tap("tab5");
        save(user, "Copy");
    }
    EXPECT_THAT(sentIDs(), ElementsAre(0, 0, 7));
}

TEST_F(Saving, QuickSavesGoToTheRecordThatTheSaveBeforeThemMade)
{
    open(0, "");
    for (const char *button : {"saveBtn", "saveBtn", "saveAsBtn", "saveBtn"})
        save(user, "Quick", button);
    open(0, "");
    save(user, "Another");

    // All five saves were made before any reply. Each takes its id when it is sent: 0 yields 21,
    // the next overwrites 21, the save-as sends 0 and yields 22, which the fourth overwrites. The
    // estimate opened afterwards begins at 0 again.
    for (const int estiID : {21, 21, 22, 22, 23})
        answer(QVariant(estiID));
    EXPECT_THAT(sentIDs(), ElementsAre(0, 21, 0, 22, 0));
    expectOpen(23, "Another");
}

TEST_F(Saving, ALateReplyLeavesAnotherEstimateAlone)
{
    save(user, "Copy", "saveAsBtn");
    open(9, "Other");
    answer(QVariant(21));
    expectOpen(9, "Other");
}

TEST_F(Saving, ARepeatAfterASignInSendsTheEstimateThatWasBeingSaved)
{
    save(user, "Mine");
    // The same estimate is still open, so the repeat sends its present price, 460. In the second
    // round one with a price of 999 has been opened instead, and the repeat must still send the
    // first.
    openEstimate().foPrice = 460;
    answer(TIMED_OUT);
    EXPECT_EQ(lastSentPrice(), 460);
    answer(QVariant(7));
    user.advance(2s);

    save(user, "Mine again");
    open(9, "Other", 999);
    answer(TIMED_OUT);
    EXPECT_EQ(lastSentPrice(), 460);
    EXPECT_EQ(service.lastCall(SAVE).field("EstiDesc"), "Mine again");
    answer(QVariant(7));
    EXPECT_THAT(sentIDs(), ElementsAre(7, 7, 7, 7));
    expectOpen(9, "Other");
}

TEST_F(Saving, ASignInThatHangsDoesNotSwallowTheSave)
{
    service.hold("mobileLogin");
    save(user, "Stuck");
    answer(TIMED_OUT);
    save(user, "Next");
    // The sign-in stays unanswered for the whole minute, so Stuck is given up and Next gets its
    // turn. The late sign-in must not revive Stuck: only two saves go out.
    user.advance(1min);
    EXPECT_THAT(user.messages(), ElementsAre(notSaved("Stuck")));

    service.answer("mobileLogin", loginReply(RealService::User().email));
    answer(QVariant(7));
    EXPECT_THAT(sentIDs(), SizeIs(2));
    expectOpen(7, "Next");
}

TEST_F(Saving, ARepeatAfterASlowSignInIsWaitedForAndItsIdKept)
{
    open(0, "");
    service.hold("mobileLogin");
    save(user, "New");
    answer(TIMED_OUT);
    user.advance(50s);
    service.answer("mobileLogin", loginReply(RealService::User().email));
    // 65 seconds in all exceed the minute within which a hanging sign-in is reported, so the
    // repeat must have been given time of its own.
    user.advance(15s);
    EXPECT_THAT(user.messages(), IsEmpty());

    answer(QVariant(21));
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("eSaveSuccess")));
    expectOpen(21, "New");
    user.tap("tab5");
    save(user, "New");
    EXPECT_THAT(sentIDs(), ElementsAre(0, 0, 21));
}

TEST_F(Saving, AFailedSaveKeepsItsTitleAndABlankOneIsAskedFor)
{
    save(user, "Soya, March");
    answer(Fault{"Down"});
    user.tap("alertCloseBtn");
    user.tap("reportSection/saveBtn");
    EXPECT_EQ(user.text("txtDesc"), "Soya, March");

    // Spaces alone count as no title: the hint appears and no second request goes out.
    user.fill("txtDesc", "  ");
    user.tap("savePanel/saveAsBtn");
    EXPECT_EQ(user.text("titleMissing"), Texts::get("saveTitleMissing"));
    user.screenshot("save-title-missing");
    user.type("Maize");
    EXPECT_FALSE(user.shows("titleMissing"));
    EXPECT_THAT(service.calls(SAVE), SizeIs(1));
    user.tap("sectionTitle");
    expectOpen(7, "Old");
}

TEST_F(Saving, ASaveThatEndsOnTheLoginScreenIsReportedAndBlocksNoOther)
{
    service.on("mobileLogin", loginRefusal("Password Error"));
    save(user, "Refused");
    answer(TIMED_OUT);
    EXPECT_EQ(user.activeView(), "LoginView");
    EXPECT_THAT(user.messages(), ElementsAre(notSaved("Refused")));
    user.tap("alertCloseBtn");

    service.on("mobileLogin", loginReply(RealService::User().email));
    user.tap("btnSign");
    save(user, "Displaced");
    answer(Fault{"Account at another location of your login"});
    EXPECT_EQ(user.activeView(), "LoginView");
    EXPECT_THAT(user.messages(), ElementsAre(notSaved("Displaced"), Texts::get("errorTip2")));
    // One request for each save: neither is repeated once the login screen has appeared, and the
    // refused one did not hold up the next.
    EXPECT_THAT(sentIDs(), SizeIs(2));
}

} // namespace
} // namespace brellix::test
