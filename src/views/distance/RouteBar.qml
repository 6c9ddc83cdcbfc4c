import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// The area rules above the map, while the route points show.
ColumnLayout {
    id: bar

    required property RoutePoints points

    signal closing

    objectName: "routeBar"
    spacing: Theme.gap

    PanelTitle {
        text: qsTrId("routeTitle")
        onClosing: bar.closing()

        IconButton {
            objectName: "routeNoteBtn"
            iconName: "spam"
            Accessible.name: qsTrId("routeLegend")
            onClicked: bar.points.showRouteNote()
        }
    }
    RowLayout {
        Layout.leftMargin: Theme.smallGap
        spacing: Theme.gap

        TickBox {
            objectName: "aslCheck"
            Layout.fillWidth: true
            text: qsTrId("aslRule")
            checked: bar.points.aslCheck
            onToggled: bar.points.setAslCheck(checked)
        }
        TickBox {
            objectName: "piracyCheck"
            Layout.fillWidth: true
            text: qsTrId("piracyRule")
            checked: bar.points.piracyCheck
            onToggled: bar.points.setPiracyCheck(checked)
        }
    }
}
