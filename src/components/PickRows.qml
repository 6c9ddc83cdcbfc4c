pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Skin

/// A list of entries to pick from, each named "pickRow".
ListView {
    id: rows

    required property var labels
    /// One for each label, or none at all.
    property var icons: []
    /// The entry that bears a check mark.
    property int markedIndex: -1

    signal picked(int index)

    implicitWidth: Theme.dp(300)
    // Half a row shows that there are more.
    implicitHeight: Math.round(Math.min(Math.max(labels.length, 1), 7.5) * Theme.titleHeight)
    model: labels.length
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    T.ScrollIndicator.vertical: ScrollHint {}
    onVisibleChanged: positionViewAtIndex(Math.max(markedIndex, 0), ListView.Contain)
    onLabelsChanged: positionViewAtBeginning()

    delegate: T.AbstractButton {
        id: row

        required property int index
        readonly property bool marked: index === rows.markedIndex

        objectName: "pickRow"
        width: rows.width
        height: Theme.titleHeight
        horizontalPadding: Theme.margin
        text: rows.labels[index] ?? ""
        focusPolicy: Qt.NoFocus
        Accessible.name: text
        onClicked: rows.picked(index)

        background: Rectangle {
            color: row.down ? Theme.button : "transparent"
            radius: Theme.callout.contentCornerRadius

            Divider {
                x: Theme.margin
                width: parent.width - 2 * x
                visible: row.index > 0
            }
        }
        contentItem: RowLayout {
            spacing: Theme.margin

            Icon {
                visible: name !== ""
                name: rows.icons[row.index] ?? ""
                size: Theme.dp(28)
            }
            PlainLabel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: row.text
                color: row.marked ? Theme.link : Theme.ink
                font.bold: row.marked
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.dp(14)
            }
            Icon {
                visible: row.marked
                name: "check"
                size: Theme.smallIconSize
                color: Theme.link
            }
        }
    }
}
