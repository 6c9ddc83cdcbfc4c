import QtQuick
import Orvo.Skin

/// The box of a number field.
Rectangle {
    /// The keypad is working on the field.
    property bool editing: false
    property bool invalid: false

    color: editing ? Theme.fieldEditing : Theme.field
    radius: Theme.orvoTextInput.cornerRadius
    border.color: invalid ? Theme.negative : editing || activeFocus ? Theme.accent : Theme.outline
    border.width: Theme.orvoTextInput.lineWidth
}
