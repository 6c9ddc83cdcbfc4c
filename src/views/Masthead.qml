import QtQuick
import QtQuick.Layouts
import Orvo.Skin

/// The application's sign over a title and a line about it.
ColumnLayout {
    property alias title: title.text
    property alias subtitle: subtitle.text

    spacing: Theme.gap

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: Theme.dp(84)
        implicitHeight: implicitWidth
        radius: Theme.dp(22)
        color: Theme.bar

        Icon {
            anchors.centerIn: parent
            name: "distance"
            size: Theme.dp(58)
            color: Theme.inverseInk
        }
    }
    PlainLabel {
        id: title

        Layout.fillWidth: true
        Layout.topMargin: Theme.smallGap
        font.pixelSize: Theme.figureFontSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    PlainLabel {
        id: subtitle

        Layout.fillWidth: true
        color: Theme.muted
        font.pixelSize: Theme.smallFontSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
