import QtQuick
import Orvo.Components
import Orvo.Skin
import Orvo.Views

Rectangle {
    id: root

    required property SponserView view

    color: Theme.page

    PictureFrame {
        objectName: "backAdBox"
        anchors.fill: adBox
        visible: root.view.adBox.empty
        box: root.view.backAdBox
        radius: Theme.cardRadius
    }
    PictureFrame {
        id: adBox

        objectName: "adBox"
        anchors.fill: parent
        anchors.margins: Theme.padding
        anchors.bottomMargin: Theme.dp(100)
        box: root.view.adBox
        radius: Theme.cardRadius
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("adPicture")
    }
    Caption {
        objectName: "helpGroup"
        anchors.top: adBox.bottom
        anchors.bottom: dots.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: adBox.width
        visible: root.view.helpShown
        text: qsTrId("sponsorHelp")
        horizontalAlignment: Text.AlignHCenter
    }
    PageDots {
        id: dots

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.dp(28)
        anchors.horizontalCenter: parent.horizontalCenter
        count: root.view.count
        reached: root.view.currIdx + 1
    }
    SwipeArea {
        anchors.fill: parent
        onSwiped: offset => root.view.onSwipe(offset)

        MouseArea {
            anchors.fill: parent
            onDoubleClicked: root.view.showAdDetail()
        }
    }
}
