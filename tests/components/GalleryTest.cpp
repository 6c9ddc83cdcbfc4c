/*
 * Puts the number fields, lists, port search and spinner on one page and works through them on six
 * phone screens, taking a picture at each stage. The constructor sets up the device, restarts the
 * platform, then sets scale and locale before it fills the controls and loads the page. The test
 * opens one overlay after another and clears each away before the next, except for the alert,
 * which is shown together with the number keyboard.
 */
#include "components/AlertDemoMsg.h"
#include "components/DateSpinner.h"
#include "components/MyAutoComboBox.h"
#include "components/PickList.h"
#include "session/GClient.h"
#include "support/TestKeypadHost.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

// One row of the suite: the screen text has to be readable by Screen::parse, because the result is
// dereferenced at once.
struct Phone
{
    const char *screen;
    int dpiClass;
    const char *locale;
};

class Gallery : public testing::TestWithParam<Phone>
{
protected:
    Gallery()
    {
        platform.device.screen = *Screen::parse(GetParam().screen);
        platform.restart();
        // Class 240 is the unit: 120 gives a rate of 0.5 and 480 gives 2.
        GClient::getInstance().setDpiRate(GetParam().dpiClass / 240.0);
        Texts::setLocale(GetParam().locale);

        speed.showNumber(12, 2);
        charge.showNumber(123456789.25);
        port.setPrompt("Next port");
        actions.setEntries({"Delete", "Insert", "上移"},
                           {"removeIcons", "marqueeplusIcons", "arrowupIcons"});
        actions.setSelectedIndex(1);
        departure.setLabel("2027-03-01 08:00");
        window.load(R"(import "qrc:/tests"; Gallery {})",
                    {{"keyboard", QVariant::fromValue(&host.keyboard)},
                     {"speed", QVariant::fromValue(&speed)},
                     {"charge", QVariant::fromValue(&charge)},
                     {"port", QVariant::fromValue(&port)},
                     {"actions", QVariant::fromValue(&actions)},
                     {"departure", QVariant::fromValue(&departure)},
                     {"date", QVariant::fromValue(&date)}});
    }

    /// Takes a picture, once it has made sure that the item lies inside the window.
    void lookAt(const QString &path)
    {
        EXPECT_TRUE(QRectF({}, window.window().size()).contains(window.bounds(path)))
            << path.toStdString();
        // The class is part of the name, as in controls-240-port, so the phones do not overwrite
        // each other's pictures.
        window.screenshot(QString("controls-%1-%2").arg(GetParam().dpiClass).arg(path));
    }

    TestPlatform platform;
    TestKeypadHost host;
    NumberInput speed;
    NumberInput charge;
    MyAutoComboBox port;
    PickList actions;
    CalloutButton departure;
    DateSpinner date;
    TestWindow window;
};

TEST_P(Gallery, ControlsWorkAndFitTheScreen)
{
    // This text is the same under both locales that the suite starts with.
    EXPECT_EQ(window.text("language"), "English");
    window.tap("language");
    EXPECT_EQ(window.text("language"), "中文");
    window.fill("notes", "<b>Suez</b> 运河");
    EXPECT_EQ(window.text("notes"), "<b>Suez</b> 运河");
    lookAt("notes");

    window.enterNumber("speed", "13.5");
    AlertDemoMsg::show("The guest account cannot open estimates. Sign up to use them.");
    lookAt("numberKeyboard");
    window.tap("keyhide");
    window.tap("alertCloseBtn");

    window.tap("departure");
    lookAt("minuteList");
    // A second tap on the owner closes its list, which would otherwise still be open for the next
    // step.
    window.tap("departure");

    window.tap("actions");
    lookAt("pickRow");
    window.pick("Delete");

    window.fill("port", "sha");
    // The ports come from a search that ends later, so the picture has to wait for the list.
    ASSERT_TRUE(waitUntil([&] { return port.isListShown(); }));
    lookAt("port");
}

// The class also serves as the test's name, and GoogleTest needs those to be unique, so two phones
// cannot share one. It may differ from the density in the screen text: the 1080x1920 phone has 420
// there and class 480.
INSTANTIATE_TEST_SUITE_P(, Gallery,
                         testing::Values(Phone{"240x400@100", 120, Texts::ENGLISH},
                                         Phone{"320x480@160", 160, Texts::CHINESE},
                                         Phone{"480x800@240", 240, Texts::ENGLISH},
                                         Phone{"720x1280@320", 320, Texts::ENGLISH},
                                         Phone{"1080x1920@420", 480, Texts::CHINESE},
                                         Phone{"1440x2560@640", 640, Texts::ENGLISH}),
                         [](const auto &test) { return std::to_string(test.param.dpiClass); });

} // namespace
} // namespace brellix::test
