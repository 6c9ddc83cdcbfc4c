/*
 * Opens a PickList of 40 numbers from a button near the lower edge and checks where it stands, how
 * it scrolls and what closes it. The fixture's constructor already taps the button, so each test
 * starts with an open list, and events records closings and picks in one sequence.
 */
#include "components/PickList.h"
#include "components/SpinnerList.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

constexpr char PAGE[] = R"(
    import QtQuick
    import Orvo.Components

    Item {
        id: page
        required property PickList list

        PickButton { objectName: "button"; x: 420; y: 700; list: page.list }
    })";

class CalloutTest : public testing::Test
{
protected:
    CalloutTest()
    {
        list.setEntries(SpinnerList::numbers(0, 39));
        QObject::connect(&list, &Callout::closed, [this] { events.append("closed"); });
        QObject::connect(&list, &PickList::picked,
                         [this](int index) { events.append(QString::number(index)); });
        window.load(PAGE, {{"list", QVariant::fromValue(&list)}});
        window.tap("button");
    }

    TestPlatform platform;
    QStringList events;
    // Declared before the window, so the page that refers to the list is destroyed first.
    PickList list;
    TestWindow window;
};

TEST_F(CalloutTest, StandsInsideTheWindowAndScrollsToAnyEntry)
{
    // The button begins at y 700, so the row has to lie wholly above it.
    EXPECT_TRUE(QRectF(0, 0, 480, 700).contains(window.bounds("pickRow")));
    EXPECT_NEAR(window.bounds("arrow").center().x(), window.bounds("button").center().x(), 3);

    window.pick("37");
    // The list reports that it closed before it reports the pick.
    EXPECT_EQ(events, QStringList({"closed", "37"}));
    EXPECT_FALSE(window.shows("pickRow"));
}

TEST_F(CalloutTest, ClosesOnceOnItsOwnerOnAPressOutsideAndWhenTheOwnerGoes)
{
    window.tap("button");
    EXPECT_FALSE(window.shows("pickRow"));

    window.tap("button");
    window.tapAt({10, 10});
    EXPECT_FALSE(list.isOpen());

    window.tap("button");
    ASSERT_TRUE(window.shows("pickRow"));
    window.find("button")->setVisible(false);
    EXPECT_FALSE(window.shows("pickRow"));
    // One "closed" for each way of closing: the button, the press at (10, 10) and the hidden
    // owner.
    EXPECT_EQ(events, QStringList(3, "closed"));
}

} // namespace
} // namespace brellix::test
