import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Skin

/// A row of the side menu.
T.AbstractButton {
    id: row

    /// Has a `label` and an `icon`.
    required property var item

    implicitHeight: Theme.dp(80)
    horizontalPadding: Theme.dp(22)
    text: item.label
    Accessible.role: Accessible.MenuItem
    Accessible.name: text

    background: Rectangle { color: row.down || row.visualFocus ? Theme.bar : "transparent" }
    contentItem: RowLayout {
        spacing: Theme.padding

        Icon {
            name: row.item.icon
            color: Theme.inverseInk
        }
        PlainLabel {
            Layout.fillWidth: true
            text: row.text
            color: Theme.inverseInk
            font.pixelSize: Theme.titleFontSize
            fontSizeMode: Text.HorizontalFit
        }
        Icon {
            name: "menuArrow"
            rotation: 180
            size: Theme.smallIconSize
            color: Theme.inverseMuted
        }
    }
}
