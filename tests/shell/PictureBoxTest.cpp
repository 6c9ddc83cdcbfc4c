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
    const QByteArray png = PictureHost::png(Qt::red);
    QFile file(platform.storage.filePath("local.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(png) > 0 && file.flush());

    const QString accepted[] = {
        host.put("longest", png.leftJustified(PictureBox::MAX_BYTES)),
        host.put("largest", PictureHost::png(Qt::red, {2160, 3840})),
    };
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
    EXPECT_EQ(completed, QStringList{blue});

    // So does the end of the box.
    auto shortLived = std::make_unique<PictureBox>(nullptr);
    QObject::connect(shortLived.get(), &PictureBox::loadFailed, [] { ADD_FAILURE(); });
    shortLived->load(blue);
    handleEvents();
    shortLived.reset();
}

} // namespace
} // namespace brellix::test
