import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// The port search and the actions above the map.
ColumnLayout {
    id: bar

    required property DistanceEstView view

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.smallGap

        PortSearchBox {
            objectName: "portCbx"
            Layout.fillWidth: true
            box: bar.view.portCbx
            iconName: "search"
        }
        IconButton {
            objectName: "clearBtn"
            iconName: "bin3"
            Accessible.name: qsTrId("clearVoyage")
            onClicked: bar.view.clearAll()
        }
    }
    RowLayout {
        spacing: Theme.gap

        PickButton {
            objectName: "vslBtn"
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dp(150)
            horizontalPadding: Theme.gap
            list: bar.view.actionBar.vesselBox
            listWidth: Theme.dp(340)
        }
        SpeedButton {
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dp(166)
            horizontalPadding: Theme.gap
            spinner: bar.view.actionBar.speedSpinner
        }
        CalculateButton {
            objectName: "calcBtn"
            Layout.fillWidth: true
            Layout.preferredWidth: Theme.dp(120)
            horizontalPadding: Theme.gap
            text: qsTrId("dCalculate")
            busy: bar.view.actionBar.isCalculating
            onClicked: bar.view.actionBar.onGetDistance()
        }
    }
}
