import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a RouteListView.
ScrollArea {
    id: panel

    required property RouteListView list

    component Heading: Caption {
        Layout.fillWidth: true
        font.bold: true
    }
    component Passages: ColumnLayout {
        property alias choices: rows.model

        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: 0

        Repeater {
            id: rows

            RouteItemRender {}
        }
    }

    implicitWidth: Theme.dp(444)
    implicitHeight: contentHeight
    padding: Theme.gap
    spacing: Theme.smallGap

    Heading { text: qsTrId("settingRouteOptions") }
    RowLayout {
        spacing: Theme.gap

        Repeater {
            model: panel.list.route0List

            RouteItemRender { Layout.preferredWidth: 1 }
        }
    }
    Divider { Layout.bottomMargin: Theme.smallGap }
    Heading { text: qsTrId("settingRoutePassages") }
    RowLayout {
        spacing: Theme.gap

        Passages { choices: panel.list.route1List }
        Passages { choices: panel.list.route2List }
    }
}
