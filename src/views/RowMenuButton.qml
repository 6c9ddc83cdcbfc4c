import QtQuick
import Orvo.Components
import Orvo.Skin

/// Opens the menu of a RowEditor.
PickButton {
    objectName: "actionCallout"
    implicitWidth: Theme.dp(40)
    iconName: "cmdIcons"
    iconSize: Theme.dp(28)
    chromeColor: "transparent"
    Accessible.name: qsTrId("rowMenu")
}
