/*
 * Tests NumberInput without a window: text is set directly or typed through the keyboard of the
 * test host, and then read back. realText is what the field displays, while text and numValue are
 * what it reports. The keyboard edits the field that was tapped last, so a test calls tap() before
 * it presses keys.
 */
#include "components/NumberInput.h"

#include "support/TestKeypadHost.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brellix::test {
namespace {

class NumberInputTest : public testing::Test
{
protected:
    /// A digit or a point is itself; the letters are delete, clear, previous and next.
    void press(const QString &keys)
    {
        const QHash<QChar, QString> keyNos{
            {'d', "DEL"}, {'c', "clear"}, {'p', "prev"}, {'n', "next"}};
        for (const QChar key : keys)
            host.keyboard.press(keyNos.value(key), key);
    }

    TestPlatform platform;
    TestKeypadHost host;
    NumberInput input;
};

TEST_F(NumberInputTest, ReportsItsTextRoundedToThePrecision)
{
    // With precision 0 the text is passed on as it stands, even "-5" without allowNegative. With a
    // precision it is rounded and tidied, and what cannot be accepted becomes "0"; an empty text
    // stays empty.
    const struct
    {
        int precision;
        bool allowNegative;
        const char *display;
        const char *text;
        double value;
    } cases[] = {
        {2, false, "3.14159", "3.14", 3.14},
        {2, false, "12.00", "12", 12},
        {2, false, "007", "7", 7},
        {2, false, ".5", "0.5", 0.5},
        {2, false, "1234.", "1234", 1234},
        {2, false, "0.00", "0", 0},
        {2, false, "", "", 0},
        {2, false, "1.2.3", "0", 0},
        {2, false, "-5", "0", 0},
        {2, true, "-5", "-5", -5},
        {0, false, "-5", "-5", -5},
        {0, false, "12.50", "12.50", 12.5},
    };
    for (const auto &each : cases) {
        input.setPrecision(each.precision);
        input.setAllowNegative(each.allowNegative);
        input.setText(each.display);
        EXPECT_EQ(input.realText(), each.display);
        EXPECT_EQ(input.text(), each.text) << each.display;
        EXPECT_EQ(input.numValue(), each.value) << each.display;
    }
}

TEST_F(NumberInputTest, FormattedOutputShowsSeparatorsOnlyWithoutTheFocus)
{
    input.setFormattedOutput(true);
    input.setText("3500");
    EXPECT_EQ(input.realText(), "3,500.0");
    EXPECT_EQ(input.formattedStr(), "3,500");

    // The new precision shows only when the focus leaves: the field still has "3500.0" while
    // focused and then turns to "3,500.00". The separators do not disturb numValue.
    input.setPrecision(2);
    input.setFocused(true);
    EXPECT_EQ(input.realText(), "3500.0");
    input.setFocused(false);
    EXPECT_EQ(input.realText(), "3,500.00");
    EXPECT_EQ(input.numValue(), 3500);

    for (const char *unformatted : {"", "n/a"}) {
        input.setText(unformatted);
        EXPECT_EQ(input.realText(), unformatted);
    }
}

TEST_F(NumberInputTest, AFailedValidationMarksTheFieldAndTakesTheFocusBack)
{
    int requests = 0;
    QObject::connect(&input, &NumberInput::focusRequested, [&] { ++requests; });
    input.setFocusOutValidate(true);
    input.setRequired(true);
    input.setMinValue(1);
    input.setMaxValue(30);

    // Most rows break a single rule, but "-2" is also below the minimum, so the check for negative
    // numbers comes first. The maximum itself is allowed.
    const std::pair<const char *, const char *> cases[] = {
        {"", "Enter a number."},
        {"1.2.3", "This is not a number."},
        {"12.25", "The number has too many decimals."},
        {"-2", "The number cannot be negative."},
        {"0.9", "The number cannot be less than 1."},
        {"30.1", "The number cannot be more than 30."},
        {"30", ""},
    };
    for (const auto &[text, error] : cases) {
        input.setText(text);
        input.setFocused(false);
        EXPECT_EQ(input.errorString(), error);
    }
    // One request for each of the six rows with an error; "30" adds none.
    EXPECT_EQ(requests, 6);
}

TEST_F(NumberInputTest, KeysEditAtTheCaretAndEachFiresAChange)
{
    int changes = 0;
    QObject::connect(&input, &NumberInput::change, [&] { ++changes; });
    input.tap();

    // Typing starts at the end of the text. In "125" the keys "p." put the point before the 5.
    // With "ppd" on "12" the caret reaches the start, counts as being at the end, and the 2 is
    // deleted. A third p therefore steps to before the 2, which gives "102".
    const std::tuple<const char *, QString, const char *> cases[] = {
        {"12.5", "3", "12.53"},
        {"12.50", "dd7", "12.7"},
        {"125", "p.", "12.5"},
        {"125", "ppdnn9", "259"},
        {"125", "ppn0", "1205"},
        // A caret at the very start counts as one at the end.
        {"12", "ppd", "1"},
        {"12", "ppp0", "102"},
        {"12", "c4", "4"},
        {"", "dpn7", "7"},
        {"1.5", ".2", "1.52"},
    };
    for (const auto &[before, keys, after] : cases) {
        // Reset before setText, so a change fired by setText itself would spoil the count.
        changes = 0;
        input.setText(before);
        press(keys);
        EXPECT_EQ(input.realText(), after) << keys.toStdString();
        // Keys without effect count as well, such as a delete in an empty field or the second
        // point in "1.5".
        EXPECT_EQ(changes, keys.size());
    }
}

TEST_F(NumberInputTest, ShowingANumberSparesWhatIsBeingTypedAndLeavingRestoresTheForm)
{
    input.setPrecision(2);
    input.showNumber(0, 2);
    input.tap();
    // The value is still the same 0, so the emptied field is not filled again under the user's
    // hands.
    input.showNumber(0, 2);
    EXPECT_EQ(input.realText(), "");
    host.hideNumberKeyboard();
    EXPECT_EQ(input.realText(), "0.00");

    input.tap();
    press("7.");
    // "7." already stands for 7, so the point just typed survives. With "126" it becomes "7.126",
    // which is rounded on leaving.
    input.showNumber(7, 2);
    EXPECT_EQ(input.realText(), "7.");
    press("126");
    host.hideNumberKeyboard();
    EXPECT_EQ(input.realText(), "7.13");

    input.tap();
    // Shown without a number of decimals, the value keeps its own three, although the precision is
    // 2.
    input.showNumber(560.125);
    host.hideNumberKeyboard();
    EXPECT_EQ(input.realText(), "560.125");
}

TEST_F(NumberInputTest, AKeyDoesNothingOnceItsFieldIsGone)
{
    // The field is destroyed at the end of this statement, just after it became the keyboard's
    // target.
    std::make_unique<NumberInput>()->tap();
    handleEvents();
    press("1d");
    EXPECT_EQ(host.keyboard.currTarget(), nullptr);
}

} // namespace
} // namespace brellix::test
