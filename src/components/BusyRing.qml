pragma ComponentBehavior: Bound

import QtQuick
import Orvo.Skin

/// A ring of dots around which a light runs for as long as it is visible.
Item {
    id: ring

    property int size: Theme.dp(44)
    property color color: Theme.accent
    readonly property int dots: 8
    property int brightest

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("busy")

    NumberAnimation on brightest {
        running: ring.visible
        loops: Animation.Infinite
        from: 0
        to: ring.dots
        duration: 900
    }
    Repeater {
        model: ring.dots

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / ring.dots

            x: Math.round((ring.width - width + (ring.size - width) * Math.sin(angle)) / 2)
            y: Math.round((ring.height - height - (ring.size - height) * Math.cos(angle)) / 2)
            width: 2 * Math.round(ring.size / 11)
            height: width
            radius: width / 2
            color: ring.color
            opacity: 1 - (ring.brightest + ring.dots - index) % ring.dots / ring.dots
        }
    }
}
