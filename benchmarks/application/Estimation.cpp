/*
 * Times the tabs, the number keys and the history list of the application by driving it through
 * simulated taps and scrolls. Tabs and keys share one long voyage in one Journey, while the
 * history gets a Journey of its own with a scripted service. The state under test is built first
 * and a Frames made for it afterwards, so that setting up adds no samples.
 */
#include "application/Frames.h"
#include "application/Measures.h"
#include "application/WorldVoyage.h"
#include "support/ItemSearch.h"
#include "support/VoyageSteps.h"
#include "voyage/DataUtils.h"

#include <QTest>

using namespace std::chrono_literals;

namespace brellix::bench {
namespace {

// May be at most 60: enterLongVoyage takes the first ports of three rounds of 20.
constexpr int PORT_COUNT = 50;
constexpr int CARGO_COUNT = 20;
constexpr int TAB_ROUNDS = 10;
constexpr int KEY_ROUNDS = 5;
constexpr int ESTIMATE_COUNT = 500;
/// In pixels to a frame: about that of the fastest fling.
constexpr double SCROLL_SPEED = 40;

void enterLongVoyage(test::Journey &user)
{
    pickPorts(user, (ROUND_THE_WORLD + ROUND_THE_WORLD + ROUND_THE_WORLD).first(PORT_COUNT));
    pickVessel(user, "Supramax 58K");
    calculate(user);
    DataUtils &voyage = DataUtils::getInstance();
    EXPECT_TRUE(voyage.legsFitRows());
    for (int i = 0; i < CARGO_COUNT; ++i)
        voyage.appendCargo();

    // Opens each of these tabs once before anything is timed, so that their first showing is no
    // sample. It ends on tab5, from where changeTabs sets out.
    for (const char *tab : {"tab2", "tab3", "tab4", "tab5"}) {
        user.tap(tab);
        user.advance(1s);
    }
    EXPECT_TRUE(user.shows("reportSection"));
}

/// Goes to each tab from the one before it, and then from the one after it.
void changeTabs(test::Journey &user, Frames &frames)
{
    // Each round ends on tab5, so the tab1 that opens the next is a real change. Ten rounds of ten
    // taps give 100 samples.
    for (int round = 0; round < TAB_ROUNDS; ++round) {
        for (const int tab : {1, 2, 3, 4, 5, 4, 3, 2, 1, 5})
            frames.timeTap(user.reveal(QString("tab%1").arg(tab)));
    }
}

void enterNumbers(test::Journey &user, Frames &frames)
{
    const std::pair<QString, QString> fields[]{
        {"tab2", "totals/speedBox"},
        {"tab2", "portRow[1]/workDayBox"},
        {"tab3", "cargoRow[0]/qtyBox"},
        {"tab3", "cargoRow[0]/frtBox"},
        {"tab4", "FOPrice"},
    };
    for (const auto &[tab, field] : fields) {
        user.tap(tab);
        for (int round = 0; round < KEY_ROUNDS; ++round) {
            // Emptied outside the timing, so that the four keys alone make up 12.5.
            user.enterNumber(field, "");
            for (const QString key : {"key1", "key2", "key.", "key5"})
                frames.timeTap(user.reveal(key));
            EXPECT_EQ(user.text(field), "12.5");
        }
    }
}

QVariant longHistory()
{
    amf::Collection history;
    for (int id = 1; id <= ESTIMATE_COUNT; ++id) {
        history.items.append(QVariantMap{
            {"estiID", id},
            {"estiTitle", QString("Coal, Richards Bay to Qingdao, 青岛 offer %1").arg(id)},
            {"shipName", "Capesize 180K"},
            {"lastModifyTime", Platform::clock().now().addSecs(-3600 * id)}});
    }
    return history;
}

} // namespace

void measureSections(Figures &figures)
{
    test::Journey user;
    user.startSignedIn();
    enterLongVoyage(user);

    Frames tabs(user);
    changeTabs(user, tabs);
    tabs.report(figures, "Sections: a change of tab, 50 ports and 20 cargoes");
    Frames keys(user);
    enterNumbers(user, keys);
    keys.report(figures, "Sections: a key, 50 ports and 20 cargoes");
}

void measureHistory(Figures &figures)
{
    test::ScriptedService script;
    test::Journey user(script);
    script.on("InParamATVoyageEstiQry", longHistory());
    user.startSignedIn();
    user.openMenuItem("menuHistory");
    // A list of another length ends this measure without a figure, and the recorded failure still
    // makes the program fail.
    ASSERT_EQ(user.property("estList", "count"), ESTIMATE_COUNT);

    Frames frames(user);
    QQuickItem &list = *user.find("estList");
    while (!list.property("atYEnd").toBool())
        frames.time([&] { test::scrollBy(list, SCROLL_SPEED); });
    frames.report(figures, "History: a frame, scrolling through 500 estimates");
}

} // namespace brellix::bench
