import QtQuick
import Orvo.Skin

/// A flat frame with an arrow outside its top or its bottom edge.
Rectangle {
    id: skin

    /// Where the arrow would like its tip; it keeps clear of the corners.
    property real tipX: width / 2
    property bool pointsUp: true

    color: Theme.bar
    radius: Theme.callout.backgroundCornerRadius

    OrvoCalloutArrow {
        objectName: "arrow"
        x: Math.max(skin.radius, Math.min(skin.tipX - width / 2, skin.width - skin.radius - width))
        y: skin.pointsUp ? -height : skin.height
        rotation: skin.pointsUp ? 0 : 180
        color: skin.color
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.callout.frameThickness
        color: Theme.card
        radius: Theme.callout.contentCornerRadius
    }
}
