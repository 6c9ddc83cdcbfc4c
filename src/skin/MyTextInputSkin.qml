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
    }
    // Only the sides stretch, so that the corners stay round.
    BorderImage {
        anchors.fill: parent
        source: "borders/" + skin.metrics.borderGraphic + ".svg"
        border { left: 14; top: 14; right: 14; bottom: 14 }
    }
}
