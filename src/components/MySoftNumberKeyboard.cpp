/*
 * Tracks whether the keypad is open and passes its keys to the target field, which does the
 * editing itself; without a target, keys other than "hide" are only remembered.
 */
#include "components/MySoftNumberKeyboard.h"

#include "components/NumberKeyboardHost.h"
#include "platform/Platform.h"

namespace brellix {

void MySoftNumberKeyboard::open()
{
    if (std::exchange(m_isOpen, true))
        return;
    emit isOpenChanged();
    Platform::clock().nextFrame(this, [this] {
        // The keypad may have been closed again before the frame came.
        if (m_isOpen)
            setTargetProperty();
    });
}

void MySoftNumberKeyboard::close()
{
    if (std::exchange(m_isOpen, false))
        emit isOpenChanged();
}

void MySoftNumberKeyboard::setTargetProperty()
{
    if (m_currTarget)
        m_currTarget->beginEditing();
}

void MySoftNumberKeyboard::resetTargetProperty()
{
    if (m_currTarget)
        m_currTarget->endEditing();
}

void MySoftNumberKeyboard::press(const QString &keyNo, const QString &label)
{
    m_currentBtn = keyNo;
    // Goes through the host, since `close` alone would leave the target highlighted.
    if (keyNo == "hide")
        NumberKeyboardHost::current().hideNumberKeyboard();
    else if (m_currTarget)
        m_currTarget->applyKey(keyNo, label);
}

} // namespace brellix
