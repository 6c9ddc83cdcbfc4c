import QtQuick
import QtQuick.Templates as T
import Orvo.Skin

/// A plain-text input of several lines, which scrolls.
Rectangle {
    id: box

    property alias text: area.text
    property alias placeholderText: area.placeholderText

    /// Takes the focus, with the caret behind the text.
    function edit() {
        area.forceActiveFocus()
        area.cursorPosition = area.length
    }

    implicitWidth: Theme.dp(300)
    implicitHeight: 3 * Theme.rowHeight
    color: Theme.field
    radius: Theme.orvoTextInput.cornerRadius
    border.color: area.activeFocus ? Theme.accent : Theme.outline
    border.width: Theme.orvoTextInput.lineWidth

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        T.TextArea.flickable: T.TextArea {
            id: area

            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: Theme.margin - Theme.smallGap
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.link
            selectedTextColor: Theme.inverseInk
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSize
            Accessible.name: placeholderText
            onVisibleChanged: focus = false
        }
    }
    PlainLabel {
        anchors.fill: parent
        anchors.margins: Theme.margin
        visible: area.length === 0 && area.preeditText === ""
        text: box.placeholderText
        color: Theme.muted
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
    }
}
