import QtQuick
import Orvo.Skin

ButtonSkin {
    id: skin

    required property bool selected

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: skin.down || (skin.selected && !skin.over) ? Theme.accent : Theme.bar
        opacity: skin.down ? 0.7 : skin.selected && skin.over ? 0.5 : 1
    }
}
