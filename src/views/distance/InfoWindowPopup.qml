import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// Draws an InfoWindow beside the marker at `position`.
Item {
    id: marker

    required property PickList list
    required property point position

    x: Math.round(position.x - width / 2)
    y: Math.round(position.y - height / 2)
    width: Theme.smallIconSize
    height: width

    CalloutPopup {
        callout: marker.list

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            PlainLabel {
                objectName: "infoWinTitle"
                Layout.fillWidth: true
                Layout.preferredWidth: rows.implicitWidth
                Layout.preferredHeight: Theme.rowHeight
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                text: marker.list.label
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.captionFontSize
            }
            Divider {}
            PickRows {
                id: rows

                objectName: marker.list.objectName
                Layout.fillWidth: true
                Layout.fillHeight: true
                labels: marker.list.labels
                onPicked: index => marker.list.pick(index)
            }
        }
    }
}
