import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Shell
import Orvo.Skin
import Orvo.Views

/// Draws the overlay of Adverts: a card in the middle, or a banner at the foot of the splash.
Rectangle {
    id: root

    required property Adverts adverts
    required property bool overSplash
    readonly property size pictureRoom: overSplash
        ? Qt.size(width / 2, Theme.dp(96))
        : Qt.size(width - Theme.dp(80), height - Theme.dp(260))
    readonly property real pictureScale: Math.min(
        pictureRoom.width / Math.max(picture.implicitWidth, 1),
        pictureRoom.height / Math.max(picture.implicitHeight, 1))

    visible: opacity > 0
    opacity: adverts.shown ? 1 : 0
    color: Theme.withAlpha(Theme.bar, overSplash ? 0 : 0.8)

    Behavior on opacity { NumberAnimation { duration: Theme.transitionMs } }

    Shield { onDoubleClicked: root.adverts.showAdDetail() }
    Rectangle {
        anchors.fill: card
        anchors.margins: -Theme.margin
        radius: Theme.cardRadius + Theme.gap
        color: Theme.card
    }
    GridLayout {
        id: card

        x: Math.round((root.width - width) / 2)
        y: Math.round(root.overSplash ? root.height - height - Theme.dp(36)
                                      : (root.height - height) / 2)
        columns: root.overSplash ? 2 : 1
        rowSpacing: Theme.smallGap

        PictureFrame {
            id: picture

            objectName: "splashAdBox"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.round(implicitWidth * root.pictureScale)
            Layout.preferredHeight: Math.round(implicitHeight * root.pictureScale)
            visible: root.adverts.pictureShown
            box: root.adverts.splashAdBox
            radius: Theme.radius
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("adPicture")
        }
        RowLayout {
            Layout.alignment: Qt.AlignCenter
            Layout.margins: Theme.gap
            spacing: Theme.margin

            BusyRing { objectName: "busyIndicator" }
            PlainLabel {
                objectName: "indictorlabel"
                visible: text !== ""
                text: root.adverts.caption
                font.bold: true
            }
        }
        Caption {
            objectName: "adHelp"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.smallGap
            visible: root.adverts.helpShown
            text: qsTrId("adHelp")
        }
    }
}
