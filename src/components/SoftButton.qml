import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// A key of the keypad, named "key" and its `keyNo` or its text, as in "keyDEL" and "key7".
FlatButton {
    id: key

    required property MySoftNumberKeyboard keyboard
    /// The action of a function key; any other key inserts its text.
    property string keyNo

    objectName: "key" + (keyNo || text)
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1
    iconSize: Theme.iconSize
    cornerRadius: Theme.dp(8)
    font.pixelSize: Theme.keyFontSize
    focusPolicy: Qt.NoFocus
    onClicked: keyboard.press(keyNo, text)

    background: SoftKeyButtonSkin {
        control: key
        cornerRadius: key.cornerRadius
    }
}
