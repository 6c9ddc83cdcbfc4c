#pragma once

#include "components/MySoftNumberKeyboard.h"
#include "components/NumberKeyboardHost.h"

namespace brellix {

/// Docks the one number keypad at the foot of the window, and shortens the rest by its height.
class KeypadHost : public QObject, public NumberKeyboardHost
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The keypad's host belongs to the application object.")
    Q_PROPERTY(brellix::MySoftNumberKeyboard *numberKeyboard MEMBER m_keyboard CONSTANT)
    /// Whether the keypad has its room, which it gets one frame before it opens.
    Q_PROPERTY(bool docked MEMBER m_docked NOTIFY dockedChanged)

public:
    using QObject::QObject;

    MySoftNumberKeyboard &numberKeyboard() override { return *m_keyboard; }
    void showNumberKeyboard(NumberInput &input) override;
    void hideNumberKeyboard() override;

signals:
    void dockedChanged();

private:
    void showNumberkeyboardLater();
    void setDocked(bool docked);

    MySoftNumberKeyboard *const m_keyboard = new MySoftNumberKeyboard(this);
    bool m_docked = false;
};

} // namespace brellix
