import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// The title of a panel over the map, with its further buttons and its close cross.
RowLayout {
    id: row

    property alias text: title.text
    default property alias buttons: more.data

    signal closing

    spacing: Theme.smallGap

    PlainLabel {
        id: title

        Layout.fillWidth: true
        Layout.leftMargin: Theme.smallGap
        font.pixelSize: Theme.titleFontSize
        font.bold: true
    }
    Row { id: more }
    IconButton {
        objectName: "closeCross"
        iconName: "cross"
        iconSize: Theme.smallIconSize
        Accessible.name: qsTrId("alertClose")
        onClicked: row.closing()
    }
}
