import QtQuick
import Orvo.Skin

/// One outline of a skin.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.width: Theme.line
}
