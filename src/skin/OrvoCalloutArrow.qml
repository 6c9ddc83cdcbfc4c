import QtQuick
import Orvo.Skin

/// A flat arrow that points up: the top half of a square that stands on a corner. It is no Shape,
/// because under Qt 6.4's software renderer a Shape can crash when its pop-up opens again.
Item {
    id: arrow

    required property color color

    width: Theme.callout.arrowWidth
    height: Theme.callout.arrowHeight
    clip: true

    Rectangle {
        x: arrow.width / 2
        width: arrow.width / Math.SQRT2
        height: width
        color: arrow.color
        antialiasing: true
        transform: [
            Rotation { angle: 45 },
            Scale { yScale: 2 * arrow.height / arrow.width }
        ]
    }
}
