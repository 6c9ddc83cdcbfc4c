import QtQuick
import QtQuick.Layouts
import Orvo.Skin

/// The strip of a message pop-up. It slides and fades in from the top edge, and out again.
Item {
    id: skin

    required property bool open
    default property alias content: contentGroup.data

    implicitHeight: row.implicitHeight + 2 * Theme.margin
    opacity: enabled ? 1 : Theme.disabledOpacity
    state: "closed"
    Component.onCompleted: state = Qt.binding(() => open ? "normal" : "closed")

    states: [
        State { name: "normal" },
        State {
            name: "closed"

            PropertyChanges {
                chrome.opacity: 0
                chrome.y: -Theme.padding
            }
        }
    ]
    transitions: Transition {
        NumberAnimation {
            properties: "opacity,y"
            duration: Theme.transitionMs
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        id: chrome

        objectName: "chrome"
        width: skin.width
        height: skin.height
        visible: skin.open || opacity > 0
        color: Theme.barRaised

        // What lies under the strip must not take its taps.
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.dp(3)
            color: Theme.accent
        }
        RowLayout {
            id: row

            x: Theme.padding
            y: Theme.margin
            width: parent.width - Theme.padding - Theme.gap
            spacing: Theme.margin

            Icon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: (Theme.rowHeight - size) / 2
                name: "alert"
                color: Theme.accent
            }
            ColumnLayout {
                id: contentGroup

                spacing: Theme.smallGap
            }
        }
    }
}
