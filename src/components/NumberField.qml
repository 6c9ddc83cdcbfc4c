import QtQuick
import Orvo.Components
import Orvo.Skin

/// Draws a NumberInput. It is no text input of the toolkit, so the device's keyboard never opens.
MyNumberSkin {
    id: field

    required property NumberInput input
    readonly property string text: input.realText
    readonly property real room: width - 2 * Theme.gap

    implicitWidth: Theme.dp(130)
    implicitHeight: Theme.rowHeight
    editing: input.isEditing
    invalid: input.errorString !== ""
    opacity: enabled ? 1 : Theme.disabledOpacity
    activeFocusOnTab: true
    Accessible.role: Accessible.EditableText
    Accessible.description: invalid ? input.errorString : text
    Accessible.onPressAction: input.tap()
    onEditingChanged: focus = editing
    onActiveFocusChanged: input.setFocused(activeFocus)
    onVisibleChanged: if (editing && !visible) input.leaveSight()
    Component.onDestruction: if (editing) input.leaveSight()
    Keys.onPressed: event => event.accepted = input.typeKey(event.key, event.text)

    Connections {
        target: field.input

        function onFocusRequested() { field.forceActiveFocus() }
    }
    TextMetrics {
        id: beforeCaret

        text: field.text.slice(0, field.input.caret)
        font: digits.font
    }
    // Serves for its knowledge of where the characters stand.
    TextInput {
        id: digits

        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        enabled: false
        text: field.text
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSize
        scale: Math.min(1, field.room / Math.max(width, 1))
        transformOrigin: Item.Right
        Accessible.ignored: true

        Rectangle {
            x: beforeCaret.advanceWidth
            width: Theme.dp(2)
            height: parent.height
            visible: field.editing
            color: Theme.accent
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: mouse => field.input.tap(digits.positionAt(mapToItem(digits, mouse.x, 0).x, 0))
        // Unhandled, the second tap of a finger would be lost to the list around the field.
        onDoubleClicked: mouse => clicked(mouse)
    }
}
