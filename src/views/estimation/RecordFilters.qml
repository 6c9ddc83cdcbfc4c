import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// The bars above the history: the way back, and the period, vessel and title to look for.
ColumnLayout {
    id: root

    required property RecordView view

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        FlatButton {
            objectName: "backBtn"
            iconName: "menuArrow"
            Accessible.name: qsTrId("sectionBack")
            onClicked: root.view.onBack()
        }
        PickButton {
            objectName: "timeBtn"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            list: root.view.timeBox
            trailingIconName: "dropArrow"
        }
        PickButton {
            objectName: "vslBtn"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            list: root.view.vesselBox
            trailingIconName: "dropArrow"
        }
    }
    RowLayout {
        spacing: Theme.gap

        TextBox {
            id: searchBox

            objectName: "serachBox"
            Layout.fillWidth: true
            placeholderText: qsTrId("recordSearchPrompt")
            onAccepted: root.view.onSearch(text)
        }
        PrimaryButton {
            objectName: "goBtn"
            iconName: "search"
            horizontalPadding: 0
            Accessible.name: qsTrId("recordSearch")
            onClicked: root.view.onSearch(searchBox.text)
        }
    }
}
