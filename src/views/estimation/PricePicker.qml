import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a BunkerSpinner: its two lists, or the reason why they are empty.
CalloutPopup {
    id: picker

    required property BunkerSpinner spinner

    callout: spinner
    contentWidth: Theme.dp(410)
    contentHeight: portList.implicitHeight

    RowLayout {
        anchors.fill: parent
        visible: picker.spinner.noticeKey === ""
        spacing: Theme.smallGap

        SpinnerWheel {
            id: portList

            objectName: "portList"
            Layout.fillWidth: true
            list: picker.spinner.portList
            Accessible.name: qsTrId("bunkerPricePort")
        }
        SpinnerWheel {
            objectName: "priceList"
            Layout.fillWidth: true
            list: picker.spinner.priceList
            Accessible.name: qsTrId("bunkerPriceQuote")
        }
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        visible: picker.spinner.noticeKey !== ""
        spacing: Theme.padding

        BusyRing {
            Layout.alignment: Qt.AlignHCenter
            visible: picker.spinner.isLoading
        }
        PlainLabel {
            objectName: "priceNotice"
            Layout.fillWidth: true
            text: picker.spinner.noticeKey ? qsTrId(picker.spinner.noticeKey) : ""
            color: Theme.muted
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
