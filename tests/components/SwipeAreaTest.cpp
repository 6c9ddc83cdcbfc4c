/*
 * Checks that a sideways stroke over a SwipeArea is reported as a swipe wherever it begins, and
 * that the control beneath neither reacts nor takes the focus. The page holds a scroller with
 * several controls, and each test runs once with a finger and once with a mouse. Ordinary
 * scrolling and tapping are tried afterwards, in the same window.
 */
#include "components/SwipeArea.h"

#include "support/TestKeypadHost.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

constexpr char PAGE[] = R"(
    import QtQuick
    import QtQuick.Layouts
    import Orvo.Components

    SwipeArea {
        id: page
        required property NumberInput input
        objectName: "page"

        ScrollArea {
            objectName: "scroller"
            width: parent.width
            height: 350

            TickBox { objectName: "button"; Layout.fillWidth: true }
            TextBox { objectName: "text"; Layout.fillWidth: true }
            NumberField { objectName: "number"; Layout.fillWidth: true; input: page.input }
            Item { objectName: "blank"; implicitWidth: 456; implicitHeight: 900 }
        }
    })";

class Swipe : public testing::TestWithParam<bool>
{};

TEST_P(Swipe, IsNoticedOverEveryControlAndIsNeitherTapNorScroll)
{
    const TestPlatform platform;
    TestKeypadHost host;
    NumberInput input;
    QList<int> offsets;
    TestWindow window;
    window.usesTouch = GetParam();
    window.load(PAGE, {{"input", QVariant::fromValue(&input)}});
    // The area exists only once the page is loaded, so the connection comes after that.
    QObject::connect(qobject_cast<SwipeArea *>(window.find("page")), &SwipeArea::swiped,
                     [&](int offset) { offsets.append(offset); });

    window.swipe("button", -1);
    window.swipe("text", 1);
    window.swipe("number", -1);
    // 200 to the right and 10 down counts as sideways and reports 1.
    window.drag({100, 300}, {300, 310});
    window.swipe("page", -1);
    EXPECT_EQ(offsets, QList({-1, 1, -1, 1, -1}));
    EXPECT_EQ(window.property("button", "checked"), false);
    EXPECT_FALSE(input.isEditing());

    // 120 sideways but 300 upwards is a scroll, so no sixth offset may appear.
    window.drag({100, 330}, {220, 30});
    EXPECT_GT(window.property("scroller", "contentY").toDouble(), 100);
    window.tap("button");
    window.tap("number");
    EXPECT_EQ(window.property("button", "checked"), true);
    EXPECT_TRUE(input.isEditing());
    EXPECT_EQ(offsets.size(), 5);
}

INSTANTIATE_TEST_SUITE_P(, Swipe, testing::Bool(),
                         [](const auto &test) { return test.param ? "Finger" : "Mouse"; });

} // namespace
} // namespace brellix::test
