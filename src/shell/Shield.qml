import QtQuick

/// Keeps the mouse and the finger from whatever lies beneath its parent.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
