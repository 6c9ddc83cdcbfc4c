import QtQuick
import Orvo.Skin

ButtonSkin {
    id: skin

    property color chromeColor: Theme.button
    property color outlineColor: "transparent"

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        radius: skin.cornerRadius
        color: skin.down ? Theme.buttonDown : skin.chromeColor
        border.color: skin.control.visualFocus ? Theme.accent : skin.outlineColor
        border.width: border.color.a > 0 ? Theme.line : 0
    }
}
