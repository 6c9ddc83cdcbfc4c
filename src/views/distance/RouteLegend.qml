import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// Says what the markers of the route points mean.
Card {
    component Sample: RowLayout {
        property alias iconName: icon.name
        property alias text: label.text

        spacing: Theme.gap

        Icon { id: icon }
        PlainLabel {
            id: label

            font.pixelSize: Theme.smallFontSize
        }
    }

    objectName: "routeNoteGroup"
    border.color: Theme.outline
    border.width: Theme.line
    spacing: Theme.smallGap

    Sample {
        iconName: "route1"
        text: qsTrId("allowViaRoute")
    }
    Sample {
        iconName: "route2"
        text: qsTrId("notAllowViaRoute")
    }
    Sample {
        iconName: "route3"
        text: qsTrId("viaRoute")
    }
    Caption {
        Layout.topMargin: Theme.smallGap
        text: qsTrId("routeLegendHint")
    }
}
