import QtQuick
import Orvo.Skin

/// Turns for as long as it is visible.
Icon {
    id: ring

    name: "busy"
    size: Theme.dp(44)
    color: Theme.accent
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTrId("busy")

    NumberAnimation on rotation {
        running: ring.visible
        loops: Animation.Infinite
        from: 0
        to: 360
        duration: 900
    }
}
