pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// Draws the MySoftNumberKeyboard while it is open. The window places it and gives it its width.
Rectangle {
    id: keypad

    required property MySoftNumberKeyboard keyboard

    component Key: SoftButton { keyboard: keypad.keyboard }

    objectName: "numberKeyboard"
    implicitHeight: Theme.keypadHeight
    visible: keyboard.isOpen
    color: Theme.keypad

    // A tap between the keys must not reach what lies under them.
    MouseArea { anchors.fill: parent }
    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.dp(5)
        columns: 4
        columnSpacing: Theme.dp(5)
        rowSpacing: Theme.dp(5)

        Key { text: "7" }
        Key { text: "8" }
        Key { text: "9" }
        Key { keyNo: "DEL"; iconName: "keyDel"; Accessible.name: qsTrId("keyDelete") }
        Key { text: "4" }
        Key { text: "5" }
        Key { text: "6" }
        Key { keyNo: "clear"; iconName: "keyClear"; Accessible.name: qsTrId("keyClear") }
        Key { text: "1" }
        Key { text: "2" }
        Key { text: "3" }
        Key { keyNo: "hide"; iconName: "keyHide"; Accessible.name: qsTrId("keyHide") }
        Key { keyNo: "prev"; iconName: "keyLeft"; Accessible.name: qsTrId("keyLeft") }
        Key { text: "0" }
        Key { text: "." }
        Key { keyNo: "next"; iconName: "keyRight"; Accessible.name: qsTrId("keyRight") }
    }
}
