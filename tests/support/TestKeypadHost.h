#pragma once

#include "components/MySoftNumberKeyboard.h"
#include "components/NumberKeyboardHost.h"

namespace brellix::test {

/// Holds the keypad for a test of number fields that has no application object.
class TestKeypadHost final : public NumberKeyboardHost
{
public:
    MySoftNumberKeyboard &numberKeyboard() override { return keyboard; }

    void showNumberKeyboard(NumberInput &input) override
    {
        keyboard.setCurrTarget(&input);
        keyboard.open();
    }

    void hideNumberKeyboard() override
    {
        keyboard.resetTargetProperty();
        keyboard.close();
    }

    MySoftNumberKeyboard keyboard;
};

} // namespace brellix::test
