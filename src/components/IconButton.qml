import QtQuick
import Orvo.Skin

/// A bare icon to tap. It needs an `iconName` and an `Accessible.name`.
FlatButton {
    /// On a white disc, as over the map.
    property bool round: false

    implicitWidth: round ? Theme.dp(56) : Theme.dp(44)
    implicitHeight: round ? implicitWidth : Theme.rowHeight
    iconSize: Theme.dp(30)
    chromeColor: round ? Theme.card : "transparent"
    outlineColor: round ? Theme.outline : "transparent"
    cornerRadius: round ? height / 2 : Theme.radius
}
