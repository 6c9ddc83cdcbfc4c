import QtQuick
import Orvo.Skin

/// The green button that asks for the distance.
PrimaryButton {
    id: button

    /// While the distance is on its way, the button turns round and cannot be pressed.
    property bool busy

    enabled: !busy
    opacity: 1
    color: busy ? "transparent" : Theme.inverseInk
    Accessible.description: busy ? qsTrId("busy") : ""

    background: CalculateButtonSkin {
        control: button
        cornerRadius: button.cornerRadius
    }

    BusyRing {
        objectName: "calcBusy"
        anchors.centerIn: parent
        visible: button.busy
        size: Math.round(button.height * 0.6)
        color: Theme.inverseInk
    }
}
