import QtQuick
import QtQuick.Templates as T
import Orvo.Components
import Orvo.Skin

/// A row of the history: the vessel and the title, over the time of the last save.
T.AbstractButton {
    id: row

    required property string label
    required property string time
    property bool selected

    objectName: "historyRow"
    implicitHeight: Theme.dp(120)
    horizontalPadding: Theme.padding
    topPadding: Theme.dp(6)
    text: label
    hoverEnabled: false
    Accessible.name: text
    Accessible.description: time

    background: Rectangle {
        color: row.down ? Theme.buttonDown : row.selected ? Theme.button : Theme.card

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    PlainLabel {
        objectName: "rowLabel"
        x: row.leftPadding
        y: row.topPadding
        width: row.availableWidth
        height: Theme.dp(80)
        text: row.label
        color: Theme.recordInk
        elide: Text.ElideNone
        wrapMode: Text.Wrap
        maximumLineCount: 3
        lineHeightMode: Text.FixedHeight
        lineHeight: Theme.dp(26)
    }
    PlainLabel {
        objectName: "rowTime"
        x: row.leftPadding
        y: Theme.dp(85)
        width: row.availableWidth
        text: row.time
        color: Theme.inactive
        font.pixelSize: Theme.smallFontSize
    }
}
