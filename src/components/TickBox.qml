import QtQuick
import QtQuick.Templates as T
import Orvo.Skin

/// A check box with its text, which wraps.
T.CheckBox {
    id: box

    implicitWidth: leftPadding + implicitContentWidth
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight)
    leftPadding: Theme.dp(28) + (text ? Theme.gap : 0)
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.pixelSize: Theme.fontSize
    Accessible.name: text

    indicator: Rectangle {
        y: Math.round((box.height - height) / 2)
        width: Theme.dp(28)
        height: width
        radius: Theme.dp(6)
        color: box.checked ? Theme.link : Theme.field
        border.color: box.visualFocus ? Theme.accent : box.checked ? Theme.link : Theme.muted
        border.width: Theme.line

        Icon {
            anchors.centerIn: parent
            visible: box.checked
            name: "check"
            size: Theme.smallIconSize
            color: Theme.inverseInk
        }
    }
    contentItem: PlainLabel {
        text: box.text
        font.pixelSize: box.font.pixelSize
        wrapMode: Text.Wrap
        elide: Text.ElideNone
    }
}
