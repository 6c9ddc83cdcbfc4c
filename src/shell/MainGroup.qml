import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Shell
import Orvo.Skin

/// The tab bar, the title header and the active screen.
Rectangle {
    id: root

    required property Navigator navigator

    color: Theme.card

    // Behind the tab bar, which is translucent while it is disabled.
    Rectangle {
        width: root.width
        height: Theme.barHeight
        color: Theme.bar
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MyTabNavButtonBarSkin {
            objectName: "topBar"
            Layout.fillWidth: true
            enabled: root.navigator.topBar.enabled
            items: root.navigator.topBar.topBarArr
            selectedIndex: root.navigator.topBar.selectedIndex
            onTapped: index => root.navigator.onSwitchTopBtn(index)
        }
        Item {
            objectName: "topGroup"
            Layout.fillWidth: true
            implicitHeight: Theme.titleHeight
            visible: title.text !== ""

            PlainLabel {
                id: title

                objectName: "topTitle"
                anchors.fill: parent
                text: root.navigator.topTitle
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Icon {
                objectName: "closeAdBtn"
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                visible: root.navigator.closeAdBtnShown
                name: "cross2"
            }
            Divider {
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }
        Item {
            objectName: "viewNav"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            ViewLoader {
                objectName: "DistanceEstView"
                anchors.fill: parent
                visible: !cover.view
                view: root.navigator.viewNav.firstView
            }
            ViewLoader {
                id: cover

                objectName: view ? view.name : ""
                anchors.fill: parent
                view: root.navigator.viewNav.coveringView
            }
            Item {
                anchors.fill: parent
                visible: root.navigator.slideMenu.open

                // It only watches, so the tap reaches the screen too.
                PointHandler { onActiveChanged: root.navigator.onClickViewNav(active) }
            }
        }
    }
}
