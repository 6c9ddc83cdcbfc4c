import QtQuick
import Orvo.Skin

/// One outline of a gradient skin.
GradientOutline {
    anchors.fill: parent
    lineWidth: Theme.line
}
