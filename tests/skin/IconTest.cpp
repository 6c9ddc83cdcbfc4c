/*
 * Checks the icon files built into the application and the way VectorIcon draws them in a window.
 */
#include "icons/VectorIcon.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <QDir>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

TEST(Icons, AllAreReadableAndEveryFamilyHasAMemberForEachClass)
{
    const QFileInfoList files = QDir(":/icons").entryInfoList();
    // An empty folder would let the loop below pass without checking a single icon.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo &file : files)
        EXPECT_TRUE(QSvgRenderer(file.filePath()).isValid()) << file.fileName().toStdString();

    // Class 240, for instance, must lead to a file ending in menuIcons240.svg. All members share
    // one default size, so changing the class does not change the layout.
    for (const int dpiClass : {120, 160, 240, 320, 480, 640}) {
        const QString member = VectorIcon::fileOf("menuIcons", dpiClass);
        EXPECT_TRUE(member.endsWith(QString("menuIcons%1.svg").arg(dpiClass)));
        EXPECT_EQ(QSvgRenderer(member).defaultSize(), QSize(96, 48));
    }
}

TEST(Icons, AreTintedAndScaledFromTheirOwnSize)
{
    const TestPlatform platform;
    TestWindow window;
    window.load(R"(
        import QtQuick
        import Orvo.Icons

        Item { VectorIcon { objectName: "icon"; name: "cross" } })");
    // No size is set on the page, so the icon takes that of its file.
    EXPECT_EQ(window.bounds("icon").size(), QSizeF(96, 96));

    window.find("icon")->setSize({400, 400});
    window.find("icon")->setProperty("color", QColor(Qt::red));
    const QImage picture = window.window().grabWindow();
    // Scaled from 96 to 400, the centre is at (200, 200) and must be tinted. The point 100 pixels
    // above it, near (48, 24) in the file, lies outside the shape and stays white, so the tint
    // does not fill the whole square.
    EXPECT_EQ(picture.pixelColor(200, 200), Qt::red);
    EXPECT_EQ(picture.pixelColor(200, 100), Qt::white);
}

} // namespace
} // namespace brellix::test
