pragma ComponentBehavior: Bound

import QtQuick
import Orvo.Components
import Orvo.Skin

/// Draws a SpinnerList: five rows, each named "spinnerRow", with the selection band in the middle.
Item {
    id: spinner

    required property SpinnerList list
    /// The label in the band.
    readonly property string text: list.labels[list.selectedIndex] ?? ""
    readonly property int rowHeight: Theme.dp(46)

    implicitWidth: Theme.dp(100)
    implicitHeight: 5 * rowHeight
    Accessible.role: Accessible.SpinBox
    Accessible.description: text

    Rectangle {
        id: band

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: spinner.rowHeight
        radius: Theme.callout.contentCornerRadius
        color: Theme.button
    }
    // The rows exist only while in sight, so that a wheel put away while it spins stops at once.
    Repeater {
        model: spinner.visible ? 1 : 0

        ListView {
            id: view

            width: spinner.width
            height: spinner.height
            model: spinner.list.labels.length
            currentIndex: spinner.list.selectedIndex
            preferredHighlightBegin: band.y
            preferredHighlightEnd: band.y + band.height
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 0
            clip: true
            onCurrentIndexChanged: if (moving) spinner.list.turnTo(currentIndex)

            delegate: PlainLabel {
                id: row

                required property int index
                readonly property int distance: Math.abs(index - view.currentIndex)

                objectName: "spinnerRow"
                width: view.width
                height: spinner.rowHeight
                leftPadding: Theme.smallGap
                rightPadding: Theme.smallGap
                text: spinner.list.labels[index] ?? ""
                color: distance === 0 ? Theme.ink : Theme.muted
                opacity: distance < 2 ? 1 : Theme.disabledOpacity
                font.bold: distance === 0
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter

                MouseArea {
                    anchors.fill: parent
                    onClicked: mouse => spinner.list.tap(
                        row.index, mapToItem(band, 0, mouse.y).y - band.height / 2)
                }
            }
        }
    }
}
