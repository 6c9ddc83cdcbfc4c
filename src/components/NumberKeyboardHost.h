#pragma once

#include <QtGlobal>

namespace brellix {

class MySoftNumberKeyboard;
class NumberInput;

/// Whoever holds and docks the one keypad. There is one at a time, found through `current` for as
/// long as it lives.
class NumberKeyboardHost
{
    Q_DISABLE_COPY_MOVE(NumberKeyboardHost)

public:
    static NumberKeyboardHost &current();

    virtual MySoftNumberKeyboard &numberKeyboard() = 0;
    /// Makes the field the keypad's target at once, and opens the keypad if it is closed.
    virtual void showNumberKeyboard(NumberInput &input) = 0;
    /// Un-highlights the target and closes the keypad, also one that is only about to open.
    virtual void hideNumberKeyboard() = 0;

protected:
    NumberKeyboardHost();
    ~NumberKeyboardHost();
};

} // namespace brellix
