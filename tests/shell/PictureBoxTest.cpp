/*
 * Checks which pictures a PictureBox takes and which of several requests wins. Pictures come from
 * a local PictureHost over the web, from the application's assets or directly as an image. Loading
 * goes on in the background, so the tests wait until the box is idle before they look at its
 * picture.
 */
#include "views/PictureBox.h"

#include "support/PictureHost.h"
#include "support/TestPlatform.h"

#include <QFile>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

class PictureBoxTest : public testing::Test
{
protected:
    QImage loaded(const QString &address)
    {
        // Clears the box first. A refused address would otherwise leave the previous picture in
        // place and look as if it had been accepted.
        box.show({});
        box.load(address);
        EXPECT_TRUE(waitUntil([this] { return !box.isLoading(); }));
        return box.picture();
    }

    TestPlatform platform;
    PictureHost host;
    PictureBox box{nullptr};
};

TEST_F(PictureBoxTest, TakesOnlyAPictureOfBoundedSizeFromTheWeb)
{
    // The local file is written and flushed as a good PNG, so its refusal below must come from the
    // address and not from the contents.
    const QByteArray png = PictureHost::png(Qt::red);
    QFile file(platform.storage.filePath("local.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(png) > 0 && file.flush());

    // Both limits are inclusive. Spaces after the end of the PNG bring it to exactly MAX_BYTES
    // without disturbing its decoding.
    const QString accepted[] = {
        host.put("longest", png.leftJustified(PictureBox::MAX_BYTES)),
        host.put("largest", PictureHost::png(Qt::red, {2160, 3840})),
    };
    // One byte or one column over the limit is enough to be refused. The file address, the bare
    // path and the data address all hold the good PNG, and the drawing does come from the web but
    // is SVG.
    const QString refused[] = {
        host.put("too-long", png.leftJustified(PictureBox::MAX_BYTES + 1)),
        host.put("too-large", PictureHost::png(Qt::red, {2161, 3840})),
        host.put("drawing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"),
        host.root() + "missing",
        QUrl::fromLocalFile(file.fileName()).url(),
        file.fileName(),
        "data:image/png;base64," + png.toBase64(),
    };
    for (const QString &address : accepted)
        EXPECT_FALSE(loaded(address).isNull()) << address.toStdString();
    for (const QString &address : refused)
        EXPECT_TRUE(loaded(address).isNull()) << address.toStdString();
}

TEST_F(PictureBoxTest, ALaterRequestCancelsAnEarlierOne)
{
    QStringList completed;
    QObject::connect(&box, &PictureBox::loadComplete,
                     [&](const QString &address) { completed.append(address); });
    box.load(host.put("red", PictureHost::png(Qt::red)));
    const QString blue = host.put("blue", PictureHost::png(Qt::blue));
    EXPECT_EQ(loaded(blue).pixelColor(0, 0), Qt::blue);
    // The red picture was asked for first, yet it must not be reported as complete.
    EXPECT_EQ(completed, QStringList{blue});

    // So does the end of the box.
    auto shortLived = std::make_unique<PictureBox>(nullptr);
    // A box destroyed during its download must stay silent, so a report of failure counts as an
    // error here.
    QObject::connect(shortLived.get(), &PictureBox::loadFailed, [] { ADD_FAILURE(); });
    shortLived->load(blue);
    // Lets the request get under way, so that destroying the box has something to interrupt.
    handleEvents();
    shortLived.reset();
}

TEST_F(PictureBoxTest, APictureOfTheApplicationsOwnGivesWayToTheRequestsAfterIt)
{
    const auto sizeWhenIdle = [this] {
        EXPECT_TRUE(waitUntil([this] { return !box.isLoading(); }));
        return box.picture().size();
    };
    box.showAsset("assets/introduce1-en.png");
    box.showAsset("assets/defaultAd.png");
    EXPECT_EQ(sizeWhenIdle(), QSize(480, 560));

    box.showAsset("assets/introduce1-en.png");
    box.show(QImage(8, 8, QImage::Format_RGB32));
    // An image given directly ends the loading at once. The wait after it shows that the asset
    // requested before does not turn up late and replace the image.
    EXPECT_FALSE(box.isLoading());
    EXPECT_EQ(sizeWhenIdle(), QSize(8, 8));

    // The asset shows while the download is on its way.
    box.showAsset("assets/defaultAd.png");
    box.load(host.put("blue", PictureHost::png(Qt::blue, {9, 9})));
    // Completes the asset before the download is waited for, so the order is certain: first the
    // asset at 480 by 560, then the download at 9 by 9.
    box.finishDecoding();
    EXPECT_EQ(box.picture().size(), QSize(480, 560));
    EXPECT_EQ(sizeWhenIdle(), QSize(9, 9));
}

} // namespace
} // namespace brellix::test
