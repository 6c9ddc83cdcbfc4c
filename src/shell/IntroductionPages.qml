import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Shell
import Orvo.Skin
import Orvo.Views

/// Draws the Introduction.
Rectangle {
    id: root

    required property Introduction introduction
    readonly property bool isLastPage: introduction.introduceIdx === introduction.pageCount

    visible: introduction.shown
    color: Theme.page

    SwipeArea {
        anchors.fill: parent
        onSwiped: offset => root.introduction.onClickIntroduce(offset)

        Shield {}
        PictureFrame {
            objectName: "introImg"
            width: parent.width
            height: dots.y - Theme.margin
            visible: !root.isLastPage
            box: root.introduction.introImg
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("introPicture")
        }
        ColumnLayout {
            objectName: "demoGroup"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.dp(40)
            width: parent.width - Theme.dp(72)
            visible: root.isLastPage
            spacing: Theme.margin

            Masthead {
                Layout.bottomMargin: Theme.dp(36)
                title: qsTrId("introReady")
                subtitle: qsTrId("introReadyText")
            }
            PrimaryButton {
                objectName: "closeBtn"
                Layout.fillWidth: true
                text: qsTrId("introStart")
                onClicked: root.introduction.onCloseDemoGroup()
            }
            FlatButton {
                objectName: "demoBtn"
                Layout.fillWidth: true
                chromeColor: Theme.card
                outlineColor: Theme.outline
                text: qsTrId("introHelp")
                onClicked: root.introduction.showDemo()
            }
        }
        PageDots {
            id: dots

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - Theme.dp(80)
            count: root.introduction.pageCount
            reached: root.introduction.introduceIdx
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: dots.bottom
            anchors.topMargin: Theme.padding
            visible: !root.isLastPage
            text: qsTrId("introSwipe")
        }
    }
}
