import QtQuick
import QtQuick.Templates as T

/// What the skins of buttons share. A skin is the `background` of its control.
Item {
    required property T.AbstractButton control
    property real cornerRadius: 2
    readonly property bool down: control.down
    /// Pointed at but not pressed.
    readonly property bool over: !down && (control.hovered || control.visualFocus)

    implicitWidth: 21
    implicitHeight: 21
}
