pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Components
import Orvo.Skin
import Orvo.Views

ColumnLayout {
    id: root

    required property RecordView view
    readonly property EstimateList list: view.estList
    readonly property bool waiting: view.queryState === RecordView.Waiting

    spacing: 0

    RecordFilters {
        Layout.margins: Theme.margin
        Layout.fillHeight: false
        view: root.view
    }
    Divider {}
    Rectangle {
        id: listGroup

        objectName: "listGroup"
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Theme.page
        clip: true

        ListView {
            id: estList

            objectName: "estList"
            anchors.fill: parent
            model: root.list
            pixelAligned: true
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollIndicator.vertical: ScrollHint {}
            onContentYChanged: root.list.hideBar()

            delegate: HistoryItemRender {
                required property int index

                width: estList.width
                selected: index === root.list.selectedIndex
                onClicked: root.list.onChangeEst(index, mapToItem(listGroup, 0, 0, width, height),
                                                 actionBar.height, listGroup.height)
            }
        }
        BusyRing {
            objectName: "listBusy"
            anchors.centerIn: parent
            visible: estList.count === 0 && root.waiting
        }
        PlainLabel {
            objectName: "listNote"
            anchors.fill: parent
            anchors.margins: 2 * Theme.padding
            visible: estList.count === 0 && !root.waiting
            text: qsTrId(root.view.queryState === RecordView.Failed ? "recordFailed" : "recordNone")
            color: Theme.muted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Column {
            id: actionBar

            objectName: "actionBar"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: root.list.barTop
            width: Theme.dp(130)
            visible: root.list.barShown
            enabled: root.list.selectedIndex >= 0
            spacing: Theme.dp(6)

            PrimaryButton {
                objectName: "loadBtn"
                width: parent.width
                iconName: "load"
                text: qsTrId("recordLoad")
                onClicked: root.view.onLoadEst()
            }
            FlatButton {
                objectName: "delBtn"
                width: parent.width
                iconName: "bin3"
                text: qsTrId("recordDelete")
                color: Theme.negative
                chromeColor: Theme.card
                outlineColor: Theme.outline
                onClicked: root.view.onDel()
            }
        }
    }
}
