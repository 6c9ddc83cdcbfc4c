/*
 * Opens messages through AlertMsg and AlertDemoMsg on a small page and reads back what the window
 * shows. A message comes either from the static show or from an AlertMsg that the test keeps, and
 * the shared AlertStack lists those still open. Closing times are tested by advancing
 * platform.clock instead of waiting.
 */
#include "components/AlertDemoMsg.h"
#include "components/AlertStack.h"
#include "support/RecordingHost.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace brellix::test {
namespace {

constexpr char PAGE[] = R"(
    import QtQuick
    import Orvo.Components

    Item {
        TickBox { objectName: "below"; y: 400 }
        AlertLayer { anchors.fill: parent }
    })";

class AlertMsgTest : public testing::Test
{
protected:
    AlertMsgTest() { window.load(PAGE); }

    TestPlatform platform;
    TestWindow window;
};

TEST_F(AlertMsgTest, ShowsOnlyTheServersMessageAndNeverAsMarkup)
{
    // The cut falls after the first "com.brellix.QuarnException :", so the space behind it and the
    // second occurrence both stay.
    AlertMsg::show("Fault: com.brellix.QuarnException : a com.brellix.QuarnException :b");
    EXPECT_EQ(window.text("msgTxt"), " a com.brellix.QuarnException :b");
    window.tap("alertCloseBtn");

    AlertMsg::show("x");
    const double plainWidth = window.property("msgTxt", "contentWidth").toDouble();
    window.tap("alertCloseBtn");
    AlertMsg::show("<b>x</b>");
    // As literal text "<b>x</b>" has eight characters; as markup it would be a single bold x,
    // nowhere near four times as wide.
    EXPECT_GT(window.property("msgTxt", "contentWidth").toDouble(), 4 * plainWidth);
}

TEST_F(AlertMsgTest, EachMessageClosesAtItsOwnTimeAndThenEnds)
{
    const AlertStack &stack = AlertStack::getInstance();
    AlertMsg::show("stays");
    AlertMsg::show("two", 2);
    AlertMsg::show("half", 0.5);

    // The second argument counts seconds: 0.5 ends at 499 ms + 1 ms. A message shown without one
    // is still there after an hour.
    platform.clock.advance(499ms);
    EXPECT_EQ(stack.messages(), QStringList({"stays", "two", "half"}));
    platform.clock.advance(1ms);
    EXPECT_EQ(window.texts("msgTxt"), QStringList({"stays", "two"}));
    platform.clock.advance(1h);
    EXPECT_EQ(window.texts("msgTxt"), QStringList("stays"));
    EXPECT_EQ(stack.rowCount(), 1);
}

TEST_F(AlertMsgTest, AKeptPopUpComesToTheFrontAndClosesOnItsEarlierTimer)
{
    AlertMsg kept;
    kept.showMsg("first", 2);
    AlertMsg::show("other");
    platform.clock.advance(1s);
    // Showing it again moves it behind "other" in the list, but the 2 seconds from the first call
    // go on running, so it closes one second from here.
    kept.showMsg("second");
    EXPECT_EQ(window.texts("msgTxt"), QStringList({"other", "second"}));
    platform.clock.advance(1s);
    EXPECT_FALSE(kept.isOpen());
}

TEST_F(AlertMsgTest, OnlyAModalMessageKeepsTapsFromThePage)
{
    {
        // The inner block destroys modal before the second half, where the same tap has to reach
        // the page.
        AlertMsg modal;
        modal.showMsg("modal", 0, true);
        window.tap("below");
        EXPECT_EQ(window.property("below", "checked"), false);
    }
    AlertMsg::show("not modal");
    window.tap("below");
    EXPECT_EQ(window.property("below", "checked"), true);
}

TEST_F(AlertMsgTest, TheGuestNoticeLeadsToSignUpOrLoginAndCloses)
{
    RecordingHost host;
    for (const char *button : {"alertSignUpBtn", "alertLoginBtn"}) {
        AlertDemoMsg::show("Not for guests");
        window.tap(button);
        EXPECT_FALSE(window.shows("msgTxt"));
    }
    // Each button adds to just one of the two lists: signing up pushes a view, logging in calls
    // for a logout with false.
    EXPECT_EQ(host.pushedViews, QList({ScreenId::SignUp}));
    EXPECT_EQ(host.logouts, QList({false}));

    AlertMsg::show("For anybody");
    EXPECT_FALSE(window.shows("alertLoginBtn"));
}

} // namespace
} // namespace brellix::test
