import QtQuick
import QtQuick.Templates as T
import Orvo.Components
import Orvo.Skin

/// Draws a MyAutoComboBox.
TextBox {
    id: input

    required property MyAutoComboBox box

    visible: !box.isInputWithdrawn
    readOnly: box.isInputWithdrawn
    text: box.inputText
    placeholderText: box.prompt
    // Prediction would hold back the letters that the search is waiting for.
    inputMethodHints: Qt.ImhNoPredictiveText
    onTextEdited: box.edit(text)
    onActiveFocusChanged: box.setFocused(activeFocus)
    onVisibleChanged: focus = false
    onReleased: box.entered()

    Connections {
        target: input.box

        function onEntered() { input.cursorPosition = input.length }
        function onPicking() { input.focus = false }
    }
    T.Popup {
        id: dropDown

        readonly property rect frame: input.box.isListShown
            ? Placement.beside(input, Qt.size(width, implicitHeight), Theme.smallGap)
            : Qt.rect(0, 0, 0, 0)

        x: frame.x
        y: frame.y
        width: Math.max(input.width, Theme.dp(340))
        height: frame.height
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: Theme.smallGap
        visible: input.box.isListShown
        closePolicy: T.Popup.CloseOnPressOutsideParent
        onAboutToHide: input.box.hideList()

        background: Rectangle {
            color: Theme.card
            radius: Theme.radius
            border.color: Theme.muted
            border.width: Theme.line
        }
        contentItem: PickRows {
            labels: input.box.labels
            onPicked: index => input.box.pick(index)
        }
    }
}
