import QtQuick
import Orvo.Components

/// Shows every message pop-up, the latest in front. It fills the window, above all else.
Item {
    Repeater {
        model: AlertStack

        AlertStrip { anchors.fill: parent }
    }
}
