import QtQuick
import Orvo.Components

/// Draws a PickList. With an `iconName` and no label it is a menu button.
DropDownButton {
    id: control

    required property PickList list
    property alias listWidth: rows.implicitWidth

    button: list

    PickRows {
        id: rows

        anchors.fill: parent
        labels: control.list.labels
        icons: control.list.icons
        markedIndex: control.list.selectedIndex
        onPicked: index => control.list.pick(index)
    }
}
