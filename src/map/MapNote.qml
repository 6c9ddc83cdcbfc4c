import QtQuick
import Orvo.Skin

/// A line or two over the map, on a plate that keeps them readable on any basemap.
PlainLabel {
    id: note

    required property real maximumWidth
    property color plateColor: Theme.withAlpha(Theme.bar, 0.9)

    visible: text !== ""
    width: Math.min(implicitWidth, maximumWidth)
    padding: Theme.smallGap
    leftPadding: 2 * padding
    rightPadding: 2 * padding
    color: Theme.inverseInk
    font.pixelSize: Theme.captionFontSize
    wrapMode: Text.Wrap
    maximumLineCount: 2

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.smallGap
        color: note.plateColor
    }
}
