/*
 * Checks the sizes and colours of the skins. Sizes come from Theme, which depends on the DPI rate
 * held by GClient; colours and layout are read from a QML page loaded into a test window. Tests
 * tap or set properties on the page's named items and then read the result back.
 */
#include "session/GClient.h"
#include "skin/Theme.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <QQmlProperty>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

// The three tabs are enabled, disabled and disabled, and the last one is selected. A tap that a
// tab accepts moves the selection through onTapped.
constexpr char PAGE[] = R"(
    import QtQuick
    import Orvo.Components
    import Orvo.Skin

    Column {
        MyTabNavButtonBarSkin {
            width: parent.width
            items: [true, false, false].map(enabled => ({icon: "mapView", title: "Map", enabled}))
            selectedIndex: 2
            onTapped: index => selectedIndex = index
        }
        CalculateButton { objectName: "calculate" }
        TextBox { objectName: "orvo" }
        TextBox {
            id: signUp
            objectName: "signUp"
            maximumLength: 10
            background: SignUpTextInputSkin { control: signUp }
        }
    })";

class Skins : public testing::Test
{
protected:
    QColor colour(const QString &path, const char *name = "color")
    {
        return window.property(path, name).value<QColor>();
    }

    TestPlatform platform;
    TestWindow window;
};

TEST_F(Skins, SizesAreCutToWholePixelsOfTheDpiClass)
{
    GClient::getInstance().setDpiRate(160 / 240.0);
    // At two thirds, 50 comes to 33.3 and gives 33, while 1 comes to 0.67 and must stay 1, or thin
    // lines would vanish.
    EXPECT_EQ(QList({Theme::dp(240), Theme::dp(50), Theme::dp(1)}), QList({160, 33, 1}));

    GClient::getInstance().setDpiRate(640 / 240.0);
    // Made only after the rate is set, so that its metrics belong to that rate.
    const Theme theme;
    EXPECT_EQ(theme.orvoTextInput, TextInputMetrics(1200, 132, 3, 24));
    EXPECT_EQ(theme.myTextInput, TextInputMetrics(300, 33, 1, 6, "MyTextInputBorder160"));
    EXPECT_EQ(theme.callout, CalloutMetrics(32, 16, 104, 52, 20));
}

TEST_F(Skins, AnInputMeasuresItsCharactersAndShowsTheFocus)
{
    window.load(PAGE);
    EXPECT_EQ(window.bounds("orvo").size(), QSizeF(440, 50));
    // Ten characters of 18 pixels, a padding of 12 on both sides and 4 more make 208.
    EXPECT_EQ(window.bounds("signUp").width(), 10 * 18 + 2 * 12 + 4);

    // A point on the top edge, 100 pixels in and so well clear of the corners of a field 208 wide.
    const QPoint edge = window.bounds("signUp").topLeft().toPoint() + QPoint(100, 0);
    EXPECT_EQ(window.window().grabWindow().pixelColor(edge), Palette::outline);

    const auto line = [&] { return QQmlProperty::read(window.find("orvo/box"), "border.color"); };
    EXPECT_EQ(line(), Palette::outline);
    window.tap("orvo");
    EXPECT_EQ(line(), Palette::accent);
}

TEST_F(Skins, OnlyTheKeyboardOfIOSCutsTheTextToItsLine)
{
    for (const QString system : {"ANDROID", "IOS"}) {
        platform.device.runtimeVersion = system;
        platform.restart();
        window.load(PAGE);
        window.tap("orvo");
        // On iOS the bottom padding is what the text loses while the keyboard is up; elsewhere the
        // expected cut is 0, so one comparison serves both systems.
        const double cut = system == "IOS" ? window.property("orvo", "bottomPadding").toReal() : 0;
        const QRectF whole = window.bounds("orvo/promptDisplay");
        window.setDeviceKeyboardShown(true);
        EXPECT_EQ(window.bounds("orvo/promptDisplay"), whole.adjusted(0, 0, 0, -cut));
        // The focus moves away while the keyboard stays up, and the text must get its full height
        // back: the cut is for the focused input only.
        window.tap("signUp");
        EXPECT_EQ(window.bounds("orvo/promptDisplay"), whole);
    }
}

TEST_F(Skins, ADisabledTabIsDimmedUnlessSelectedAndTakesNoTap)
{
    window.load(PAGE);
    // Both tabs are disabled, but the selected one keeps its full opacity.
    EXPECT_EQ(window.property("tab1", "opacity"), 0.5);
    EXPECT_EQ(window.property("tab2", "opacity"), 1.0);

    window.tap("tab0");
    // Tapped last on purpose: if the disabled tab took the tap, the selection would move on and
    // tab0 would lose its orange fill.
    window.tap("tab1");
    EXPECT_EQ(colour("tab0/fill"), QColor("#eb7e1d"));
    EXPECT_EQ(colour("tab1/fill"), Palette::bar);
}

TEST_F(Skins, APressedCalculateButtonDarkensAndSwapsItsOutlines)
{
    window.load(PAGE);
    EXPECT_TRUE(window.shows("highlightStroke"));
    // Set directly, which holds the button down while its look is examined.
    window.find("calculate")->setProperty("down", true);
    EXPECT_EQ(colour("calculate/fill", "bottomColor"), QColor("#25610a"));
    EXPECT_FALSE(window.shows("highlightStroke"));
    EXPECT_TRUE(window.shows("hldownstroke1") && window.shows("hldownstroke2"));
}

} // namespace
} // namespace brellix::test
