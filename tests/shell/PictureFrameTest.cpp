/*
 * Checks that a PictureFrame shows its box's picture again after being hidden. It loads a small
 * QML page around a PictureBox, toggles the frame's visibility and reads the colour in the middle
 * of a screenshot.
 */
#include "views/PictureFrame.h"

#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

// The box is a required property, so the page cannot be created unless load is given one.
constexpr char PAGE[] = R"(
    import QtQuick
    import Orvo.Views

    Item {
        id: page
        required property PictureBox box

        PictureFrame { objectName: "frame"; anchors.fill: parent; box: page.box }
    })";

QImage filled(QColor colour)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A hidden frame gives up what it drew, so it must draw again when it is shown.
TEST(PictureFrame, DrawsItsPictureAgainWhenItIsShown)
{
    const TestPlatform platform;
    PictureBox box(nullptr);
    box.show(filled(Qt::red));
    TestWindow window;
    window.load(PAGE, {{"box", QVariant::fromValue(&box)}});
    // Settling comes before the screenshot; otherwise a change of visibility or picture might not
    // have been drawn yet.
    const auto colourInTheMiddle = [&] {
        window.settle();
        const QImage shown = window.window().grabWindow();
        return shown.pixelColor(shown.rect().center());
    };
    EXPECT_EQ(colourInTheMiddle(), Qt::red);

    QQuickItem &frame = *window.find("frame");
    frame.setVisible(false);
    // Makes sure that hiding really removed the red. Without it the next check could pass on a
    // frame that was never hidden.
    EXPECT_NE(colourInTheMiddle(), Qt::red);
    frame.setVisible(true);
    EXPECT_EQ(colourInTheMiddle(), Qt::red);

    frame.setVisible(false);
    // The picture changes while the frame is hidden, so redrawing the old one on return would show
    // red.
    box.show(filled(Qt::blue));
    frame.setVisible(true);
    EXPECT_EQ(colourInTheMiddle(), Qt::blue);
}

} // namespace
} // namespace brellix::test
