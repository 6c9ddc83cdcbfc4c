/*
 * Checks the port search against a real table: typing into MyAutoComboBox starts a query, its
 * result opens the list, and a pick fills the box. Results arrive later than the edit, so the
 * tests read the list through listed(), which first waits until SQLService is idle. Some tests
 * drive the box directly, the others through a PortSearchBox on a page.
 */
#include "components/MyAutoComboBox.h"

#include "localdb/SQLService.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

constexpr char PAGE[] = R"(
    import QtQuick
    import Orvo.Components

    ScrollArea {
        id: page
        required property MyAutoComboBox box

        Item { implicitHeight: 1000 }
        TextBox { objectName: "other" }
        PortSearchBox { objectName: "port"; box: page.box }
    })";

class PortSearch : public testing::Test
{
protected:
    PortSearch()
    {
        SQLService &sql = SQLService::getInstance();
        sql.execute("DELETE FROM portinfo", {}, {});
        // The names with %, _ and ! stand beside "12", which would be listed too if "1%" or "1_"
        // were taken as a pattern.
        QStringList names{"SHEKOU", "Shanghai", "L'Orient", "1%", "1_", "1!", "12"};
        // Added from z down to a, so an alphabetical list cannot be just the order of insertion.
        for (char letter = 'z'; letter >= 'a'; --letter)
            names.append(QString("A") + letter);
        for (const QString &name : names) {
            sql.execute("INSERT INTO portinfo (PortName, CountryCode, Latitude, Longitude) "
                        "VALUES (:name, 'CN', 31.2, 121.5)",
                        {{"name", name}}, {});
        }
        QObject::connect(&box, &MyAutoComboBox::CLOSE_PORT_DROPDOWN, [this] { ++picks; });
    }

    /// The rows on show once every search has come back.
    QStringList listed()
    {
        EXPECT_TRUE(waitUntil([] { return SQLService::getInstance().isIdle(); }));
        return box.isListShown() ? box.labels() : QStringList();
    }

    TestPlatform platform;
    int picks = 0;
    MyAutoComboBox box;
};

TEST_F(PortSearch, ListsThePortsThatBeginWithExactlyWhatWasTyped)
{
    // Case counts neither for the match nor for the order: by character code SHEKOU would come
    // before Shanghai. "hai" finds nothing because it is not at the start of a name.
    const std::pair<const char *, QStringList> cases[] = {
        {"sh", {"Shanghai,CN", "SHEKOU,CN"}},
        {"l'", {"L'Orient,CN"}},
        {"1%", {"1%,CN"}},
        {"1_", {"1_,CN"}},
        {"1!", {"1!,CN"}},
        {"%", {}},
        {"hai", {}},
    };
    for (const auto &[typed, labels] : cases) {
        box.edit(typed);
        EXPECT_EQ(listed(), labels) << typed;
    }
    box.edit("a");
    ASSERT_EQ(listed().size(), 20);
    // Of the 26 names from Aa to Az the list takes 20, and the twentieth letter is t.
    EXPECT_EQ(listed().last(), "At,CN");
}

TEST_F(PortSearch, ALateResultDoesNotShowTheListAgain)
{
    const std::function<void()> endings[] = {
        [&] { box.pick(0); },
        [&] { box.edit(""); },
        [&] { box.setFocused(false); },
    };
    for (const auto &end : endings) {
        box.edit("s");
        ASSERT_FALSE(listed().isEmpty());
        // Starts a search whose result is still due when end() runs; the wait in listed() then
        // lets it arrive, and the list has to stay closed.
        box.edit("sh");
        end();
        EXPECT_EQ(listed(), QStringList());
    }
}

TEST_F(PortSearch, NeedPopupSkipsOneChangeWhichMayBeTheOwnersOwn)
{
    // The flag is used up by one change of text: "s" opens nothing, while the following "sh" does.
    box.needPopup = false;
    box.edit("s");
    EXPECT_EQ(listed().size(), 0);
    box.edit("sh");
    EXPECT_EQ(listed().size(), 2);

    box.needPopup = false;
    // Here the owner's own setText uses up the flag, so the user's first letter opens the list as
    // usual.
    box.setText("");
    box.edit("s");
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(PortSearch, InMapModeAPickLeavesTheInputReadyForTheNextPort)
{
    box.isMap = true;
    TestWindow window;
    window.load(PAGE, {{"box", QVariant::fromValue(&box)}});
    for (int time = 1; time <= 2; ++time) {
        window.tap("port");
        window.type("sha");
        ASSERT_EQ(listed().size(), 1);
        window.pick("Shanghai,CN");
        EXPECT_EQ(picks, time);
        // The field is cleared for the next port, while box.text() and selectedItem keep the one
        // that was picked.
        EXPECT_EQ(window.text("port"), "");
    }
    EXPECT_EQ(box.text(), "Shanghai,CN");
    EXPECT_EQ(std::pair(box.selectedItem->lat, box.selectedItem->lon), std::pair(31.2, 121.5));
    EXPECT_EQ(window.property("port", "activeFocus"), false);
    EXPECT_FALSE(window.shows("pickRow"));
}

TEST_F(PortSearch, OnlyOnIOSAPickWithdrawsTheInputForAMoment)
{
    // A restart drops the statements that still wait.
    listed();
    for (const QString system : {"ANDROID", "IOS"}) {
        platform.device.runtimeVersion = system;
        platform.restart();
        TestWindow window;
        window.load(PAGE, {{"box", QVariant::fromValue(&box)}});
        window.fill("port", "sha");
        ASSERT_EQ(listed().size(), 1);
        // Created after the typing, so it counts only what the pick causes: on IOS read-only goes
        // on and off again, which makes two changes.
        const QSignalSpy changes(window.find("port"), SIGNAL(readOnlyChanged(bool)));
        window.pick("Shanghai,CN");
        EXPECT_EQ(changes.size(), system == "IOS" ? 2 : 0);
        EXPECT_EQ(window.text("port"), "Shanghai,CN");
    }
}

TEST_F(PortSearch, InARowTypingGoesOnAtTheEndAndIsUndoneUnlessAPortIsPicked)
{
    box.setText("A");
    TestWindow window;
    window.load(PAGE, {{"box", QVariant::fromValue(&box)}});
    // The tap falls near the left edge, yet the b is added after the A.
    window.tapAt({20, window.reveal("port").y()});
    window.type("b");
    ASSERT_EQ(listed(), QStringList("Ab,CN"));
    // There is no room under the last row.
    EXPECT_LT(window.bounds("pickRow").bottom(), window.bounds("port").top());

    // Leaving without a pick drops the "Ab" and restores the text from before the typing.
    window.press(Qt::Key_Backtab);
    EXPECT_FALSE(window.shows("pickRow"));
    EXPECT_EQ(window.text("port"), "A");
}

} // namespace
} // namespace brellix::test
