/*
 * Gives the keypad its room first and opens it a frame later, and moves it between inputs without
 * closing it.
 */
#include "shell/KeypadHost.h"

#include "platform/Platform.h"

namespace brellix {

void KeypadHost::showNumberKeyboard(NumberInput &input)
{
    if (m_docked) {
        // The old input has to be released before the target changes, since the reset takes no
        // input as an argument.
        m_keyboard->resetTargetProperty();
        m_keyboard->setCurrTarget(&input);
        m_keyboard->setTargetProperty();
        return;
    }
    m_keyboard->setCurrTarget(&input);
    setDocked(true);
    Platform::clock().nextFrame(this, [this] { showNumberkeyboardLater(); });
}

void KeypadHost::hideNumberKeyboard()
{
    if (!m_docked)
        return;
    setDocked(false);
    m_keyboard->resetTargetProperty();
    m_keyboard->close();
}

void KeypadHost::showNumberkeyboardLater()
{
    // The keypad may have been hidden again during the frame of waiting.
    if (m_docked)
        m_keyboard->open();
}

void KeypadHost::setDocked(bool docked)
{
    m_docked = docked;
    emit dockedChanged();
}

} // namespace brellix
