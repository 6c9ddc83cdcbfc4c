/*
 * Tests the platform layer: where settings come from, how screens are parsed and scaled, the
 * choice of texts, the clock's timed actions and the life of singletons. Some of this state is
 * shared by the whole process, namely the environment and the chosen locale, so the tests must not
 * leave behind what would disturb others.
 */
#include "platform/Singleton.h"
#include "platform/Texts.h"
#include "support/TestPlatform.h"

#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace brellix::test {
namespace {

TEST(Settings, EnvironmentWinsOverFileAndFileOverDefaults)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("settings.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("ENDPOINT=https://file.example/messagebroker/amf\n"
               "BING_KEY=a,b\n"
               "RESOURCE_HOST=https://pages.example\n");
    // Closing writes out the buffered lines, which load() would otherwise miss.
    file.close();
    qputenv("ORVO_ENDPOINT", "https://fleet.example:8443/orvo/messagebroker/amf");
    // Takes the variable away however the test ends, so that it can't override settings elsewhere
    // in the process.
    const auto restore = qScopeGuard([] { qunsetenv("ORVO_ENDPOINT"); });

    const Settings settings = Settings::load(file.fileName());

    EXPECT_EQ(settings.ENDPOINT, "https://fleet.example:8443/orvo/messagebroker/amf");
    // Not set anywhere above: it follows from the endpoint that won, keeping its host, port and
    // leading "/orvo".
    EXPECT_EQ(settings.AMFPHP_ENDPOINT, "https://fleet.example:8443/orvo/amfphp/Amfphp/");
    // The file gives no closing slash; loading adds it.
    EXPECT_EQ(settings.RESOURCE_HOST, "https://pages.example/");
    // The comma must not split the value into a list.
    EXPECT_EQ(settings.BING_KEY, "a,b");
    EXPECT_EQ(settings.DEMO_USER_ID, Settings().DEMO_USER_ID);
}

TEST(Screen, IsReadFromItsTextForm)
{
    const auto screen = Screen::parse("1080x1920@420");
    ASSERT_TRUE(screen);
    EXPECT_EQ(std::tuple(screen->width, screen->height, screen->dpi), std::tuple(1080, 1920, 420));
    // In turn: nothing, no density, a width of zero, a trailing character, and a width that is too
    // large.
    for (const char *bad : {"", "1080x1920", "0x800@240", "480x800@240x", "99999x800@240"})
        EXPECT_FALSE(Screen::parse(bad)) << bad;
}

TEST(Screen, IsScaledDownToFitAndNeverUp)
{
    const Screen phone{.width = 1080, .height = 1920};
    // The tighter side decides: 540x480 allows 540/1080 = 0.5 across but 480/1920 = 0.25 down, so
    // 0.25 holds. A larger room stays at 1, and so does an invalid size.
    const std::pair<QSize, double> rooms[] = {
        {{1920, 1920}, 1},  {{3840, 2160}, 1},  {{1920, 1080}, 0.5625},
        {{540, 1920}, 0.5}, {{540, 480}, 0.25}, {{}, 1},
    };
    for (const auto &[room, scale] : rooms)
        EXPECT_DOUBLE_EQ(phone.scaleToFit(room), scale) << room.width() << 'x' << room.height();
}

TEST(Texts, ComeFromTheChosenLocaleAlone)
{
    Texts::setLocale(Texts::CHINESE);
    EXPECT_EQ(Texts::get("today").trimmed(), "今天");
    Texts::setLocale(Texts::ENGLISH);
    EXPECT_EQ(Texts::get("today").trimmed(), "Today");
    // An unknown key comes back as itself.
    EXPECT_EQ(Texts::get("noSuchKey"), "noSuchKey");
}

TEST(SystemClock, RepeatsAndForgetsTheActionsOfAnOwnerThatIsGone)
{
    SystemClock clock;
    QObject owner;
    int ticks = 0;
    {
        // Destroyed at the end of this block, before any of its actions has come due.
        QObject gone;
        clock.nextFrame(&gone, [] { ADD_FAILURE(); });
        clock.after(1ms, &gone, [] { ADD_FAILURE(); });
        clock.every(1ms, &gone, [] { ADD_FAILURE(); });
    }
    // Starts a repetition from within an action. By the third tick the actions of `gone` would
    // long have been due, so they had their chance to fail the test.
    clock.after(2ms, &owner, [&] { clock.every(1ms, &owner, [&] { ++ticks; }); });
    EXPECT_TRUE(waitUntil([&] { return ticks >= 3; }));
}

struct Counter : Singleton<Counter>
{
    explicit Counter(singletonEnforcer) {}
    int count = 0;
};

// It has to be a template: only there does an expression that does not compile make the concept
// false instead of stopping the build.
template <typename T>
concept ConstructibleFromOutside = requires
{
    T({});
};
static_assert(!ConstructibleFromOutside<Counter>);

TEST(Singleton, LivesForOneRun)
{
    TestPlatform platform;
    ++Counter::getInstance().count;
    EXPECT_EQ(Counter::getInstance().count, 1);
    platform.restart();
    // The restart has ended the old instance, so this call creates a new one that counts from 0.
    EXPECT_EQ(Counter::getInstance().count, 0);
}

} // namespace
} // namespace brellix::test
