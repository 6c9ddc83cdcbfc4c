/*
 * Tests two number fields that share one on-screen keyboard, from the tap that opens it to the
 * events that close it. The tapped field becomes the one that keys edit, and the field left behind
 * goes back to its usual form. The same fields are also driven by a hardware keyboard.
 */
#include "support/TestKeypadHost.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

constexpr char FORM[] = R"(
    import QtQuick
    import Orvo.Components

    Column {
        id: form
        required property MySoftNumberKeyboard keyboard
        required property NumberInput speed
        required property NumberInput days

        NumberField { objectName: "speed"; input: form.speed }
        NumberField { objectName: "days"; input: form.days }
        NumberKeypad { width: form.width; keyboard: form.keyboard }
    })";

class Keypad : public testing::Test
{
protected:
    Keypad()
    {
        speed.setPrecision(2);
        speed.showNumber(12, 2);
        days.showNumber(0);
        window.load(FORM, {{"keyboard", QVariant::fromValue(&host.keyboard)},
                           {"speed", QVariant::fromValue(&speed)},
                           {"days", QVariant::fromValue(&days)}});
    }

    QColor colourOf(const QString &path) { return window.property(path, "color").value<QColor>(); }

    TestPlatform platform;
    TestKeypadHost host;
    NumberInput speed;
    NumberInput days;
    TestWindow window;
};

TEST_F(Keypad, FollowsTheTappedFieldAndComesBackOnOneTap)
{
    window.tap("days");
    // Tapping a field that shows zero empties it for typing; leaving it untouched brings the "0"
    // back, as checked below.
    EXPECT_EQ(window.text("days"), "");
    EXPECT_EQ(colourOf("days"), QColor("#fcf3ca"));

    window.tap("speed");
    EXPECT_EQ(window.text("days"), "0");
    EXPECT_EQ(colourOf("days"), QColor("#ffffff"));
    // Deleting turns "12.00" into "12.0", and the 5 then makes it "12.05".
    window.tap("keyDEL");
    window.tapKeys("5");
    EXPECT_EQ(speed.numValue(), 12.05);

    window.tap("keyhide");
    EXPECT_FALSE(window.shows("numberKeyboard"));
    EXPECT_EQ(host.keyboard.currentBtn(), "hide");
    window.tap("speed");
    EXPECT_TRUE(window.shows("numberKeyboard"));
    EXPECT_TRUE(speed.isEditing());
}

TEST_F(Keypad, ClosesWhenItsFieldIsHiddenOrDropped)
{
    window.tap("speed");
    window.find("speed")->setVisible(false);
    EXPECT_FALSE(window.shows("numberKeyboard"));

    window.tap("days");
    window.find("days")->deleteLater();
    EXPECT_FALSE(window.shows("numberKeyboard"));
}

TEST_F(Keypad, TwoQuickTapsOnAKeyAreTwoDigits)
{
    window.enterNumber("days", "1");
    window.doubleTap("key0");
    // Were the second tap swallowed as part of a double click, this would be 10.
    EXPECT_EQ(days.numValue(), 100);
}

TEST_F(Keypad, ASecondTapPlacesTheCaret)
{
    window.enterNumber("days", "1000");
    // Between the last two digits.
    window.tapAt({qRound(window.bounds("days").right()) - 22, window.reveal("days").y()});
    window.tapKeys(".");
    EXPECT_EQ(window.text("days"), "100.0");
}

TEST_F(Keypad, AHardwareKeyboardTypesOnlyTheAcceptedCharacters)
{
    window.tap("speed");
    window.press(Qt::Key_Delete);
    // Delete has emptied the whole field. The minus and the x are dropped, which leaves "13.59",
    // and Backspace takes the 9.
    window.type("-1x3.59");
    window.press(Qt::Key_Backspace);
    EXPECT_EQ(window.text("speed"), "13.5");

    // Tab moves on to days and thereby completes speed to "13.50". The point typed next is refused
    // in days, although the keypad's own point key works there.
    window.press(Qt::Key_Tab);
    window.type("4.");
    EXPECT_EQ(window.text("days"), "4");
    EXPECT_EQ(window.text("speed"), "13.50");

    window.press(Qt::Key_Return);
    // Return has closed the keyboard, so this 7 must not reach days.
    window.type("7");
    EXPECT_FALSE(host.keyboard.isOpen());
    EXPECT_EQ(days.numValue(), 4);
}

} // namespace
} // namespace brellix::test
