import QtQuick
import QtQuick.Templates as T
import Orvo.Skin

/// A track whose thumb uncovers the label of the present state.
Rectangle {
    id: skin

    required property T.Switch control
    property string selectedLabel
    property string unselectedLabel
    readonly property string text: control.checked ? selectedLabel : unselectedLabel

    implicitWidth: Theme.dp(136)
    implicitHeight: Theme.dp(44)
    radius: height / 2
    color: control.checked ? Theme.link : Theme.button
    border.color: Theme.accent
    border.width: control.visualFocus ? Theme.line : 0

    PlainLabel {
        anchors.fill: parent
        anchors.leftMargin: skin.control.checked ? Theme.gap : skin.height
        anchors.rightMargin: skin.control.checked ? skin.height : Theme.gap
        text: skin.text
        color: skin.control.checked ? Theme.inverseInk : Theme.ink
        font.pixelSize: Theme.smallFontSize
        horizontalAlignment: Text.AlignHCenter
    }
    Rectangle {
        x: Theme.smallGap + skin.control.visualPosition * (skin.width - skin.height)
        y: Theme.smallGap
        width: skin.height - 2 * Theme.smallGap
        height: width
        radius: width / 2
        color: Theme.card
        border.color: Theme.outline
        border.width: skin.control.checked ? 0 : Theme.line

        Behavior on x {
            enabled: !skin.control.down

            NumberAnimation { duration: Theme.transitionMs }
        }
    }
}
