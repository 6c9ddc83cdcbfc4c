pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// A card of the report's breakdown: totals, each with its details indented below it.
Card {
    id: card

    required property var rows
    /// The text of each figure, by its name.
    required property var figures

    spacing: 0
    verticalPadding: Theme.gap

    Repeater {
        model: card.rows

        Item {
            id: row

            required property var modelData
            readonly property bool isTotal: modelData.isTotal

            Layout.fillWidth: true
            implicitHeight: Theme.dp(isTotal ? 46 : 38)

            PlainLabel {
                anchors.fill: parent
                anchors.leftMargin: row.isTotal ? 0 : Theme.margin
                anchors.rightMargin: value.width + Theme.gap
                text: qsTrId(row.modelData.captionKey)
                color: row.isTotal ? Theme.ink : Theme.muted
                font.bold: row.isTotal
                fontSizeMode: Text.HorizontalFit
            }
            PlainLabel {
                id: value

                objectName: row.modelData.name
                anchors.right: parent.right
                height: parent.height
                text: card.figures[objectName]
                font.bold: row.isTotal
            }
            Divider {
                anchors.bottom: parent.bottom
                width: parent.width
                visible: row.isTotal
            }
        }
    }
}
