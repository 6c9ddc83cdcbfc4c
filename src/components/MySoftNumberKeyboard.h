#pragma once

#include "components/NumberInput.h"

#include <QPointer>

namespace brellix {

/// The keypad that stands in for the device's keyboard in number fields. Drawn by NumberKeypad.
class MySoftNumberKeyboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its host owns it.")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    using QObject::QObject;

    bool isOpen() const { return m_isOpen; }
    /// Highlights the target on the next frame.
    void open();
    void close();

    /// Stays when the keypad closes; none once the field is gone.
    NumberInput *currTarget() const { return m_currTarget; }
    void setCurrTarget(NumberInput *input) { m_currTarget = input; }

    /// Highlights the target. Doing so twice changes nothing, nor does undoing it twice.
    void setTargetProperty();
    void resetTargetProperty();

    /// The `keyNo` of the key pressed last.
    std::optional<QString> currentBtn() const { return m_currentBtn; }

    /// `keyNo` is "DEL", "clear", "prev", "next" or "hide"; any other key inserts its label.
    Q_INVOKABLE void press(const QString &keyNo, const QString &label = {});

signals:
    void isOpenChanged();

private:
    bool m_isOpen = false;
    QPointer<NumberInput> m_currTarget;
    std::optional<QString> m_currentBtn;
};

} // namespace brellix
