import QtQuick
import Orvo.Skin

/// A white box in a border that stays the same with and without the focus.
TextInputSkin {
    id: skin

    metrics: Theme.myTextInput

    Rectangle {
        anchors.fill: parent
        color: Theme.field
        radius: skin.metrics.cornerRadius
        border.color: Theme.outline
        border.width: skin.metrics.lineWidth
    }
}
