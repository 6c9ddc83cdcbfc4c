import QtQuick

/// One outline of a skin.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.width: Theme.line
}
