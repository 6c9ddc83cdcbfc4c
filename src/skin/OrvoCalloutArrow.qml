import QtQuick
import QtQuick.Shapes
import Orvo.Skin

/// A flat arrow that points up.
Shape {
    id: arrow

    required property color color

    width: Theme.callout.arrowWidth
    height: Theme.callout.arrowHeight

    ShapePath {
        fillColor: arrow.color
        strokeColor: "transparent"
        startY: arrow.height

        PathLine { x: arrow.width / 2; y: 0 }
        PathLine { x: arrow.width; y: arrow.height }
    }
}
