import QtQuick
import Orvo.Shell
import Orvo.Skin
import Orvo.Views

Rectangle {
    id: root

    required property Startup startup

    visible: startup.splashShown
    color: Theme.bar

    Shield {}
    PictureFrame {
        objectName: "screenImg"
        anchors.fill: parent
        box: root.startup.screenImg
        zoom: true
    }
    Column {
        y: Math.round(root.height * 0.345)
        spacing: Theme.gap

        PlainLabel {
            width: root.width
            text: qsTrId("appName")
            color: Theme.inverseInk
            font.pixelSize: Theme.dp(42)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        PlainLabel {
            width: root.width
            text: qsTrId("appTagline")
            color: Theme.inverseMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
