import QtQuick
import Orvo.Icons
import Orvo.Skin

/// An icon, or this device's member of an icon family, by its `name` and in any `color`.
Item {
    property alias name: drawing.name
    property alias color: drawing.color
    property int size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size

    VectorIcon {
        id: drawing

        anchors.fill: parent
        dpiClass: Theme.dpiClass
        color: Theme.ink
    }
}
