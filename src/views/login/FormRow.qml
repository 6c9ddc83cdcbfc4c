import QtQuick
import QtQuick.Layouts
import Orvo.Skin
import Orvo.Views

/// Draws a FormField.
ColumnLayout {
    id: row

    required property FormField field
    property alias box: box
    property alias alertName: alert.objectName

    spacing: Theme.smallGap

    IconTextInput {
        id: box

        Layout.fillWidth: true
        backColor: Theme.page
        borderColor: alert.visible ? Theme.negative : Theme.outline
        Accessible.description: alert.text
        onTextChanged: row.field.text = text
        onActiveFocusChanged: row.field.focused = activeFocus
    }
    PlainLabel {
        id: alert

        Layout.fillWidth: true
        Layout.leftMargin: Theme.smallGap
        visible: text !== ""
        text: row.field.alert
        color: Theme.negative
        font.pixelSize: Theme.captionFontSize
        wrapMode: Text.Wrap
    }
}
