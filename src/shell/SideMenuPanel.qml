pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Shell
import Orvo.Skin
import Orvo.Views

/// Draws the SideMenu.
Rectangle {
    id: root

    required property Navigator navigator
    required property SignIn signIn
    readonly property SideMenu menu: navigator.slideMenu

    color: Theme.barRaised

    ScrollArea {
        anchors.fill: parent
        padding: 0
        spacing: 0

        RowLayout {
            Layout.margins: Theme.dp(22)
            spacing: Theme.padding

            PictureFrame {
                objectName: "photoBox"
                Layout.preferredWidth: Theme.dp(84)
                Layout.preferredHeight: Theme.dp(84)
                box: root.menu.photoBox
                zoom: true
                radius: width / 2
            }
            ColumnLayout {
                spacing: Theme.gap

                PlainLabel {
                    objectName: "userBox"
                    Layout.fillWidth: true
                    visible: root.menu.signedIn
                    text: root.menu.userName
                    color: Theme.inverseInk
                    font.bold: true
                }
                PrimaryButton {
                    objectName: "loginBtn"
                    Layout.fillWidth: true
                    text: root.menu.signedIn ? qsTrId("loginoutBtn") : qsTrId("loginSigninBtn")
                    chromeColor: root.menu.signedIn ? Theme.signOut : Theme.signIn
                    onClicked: root.signIn.gotoLogin()
                }
            }
        }
        Divider {
            Layout.fillWidth: true
            color: Theme.bar
        }
        Repeater {
            model: root.menu.menuArr

            SideMenuItemRender {
                required property var modelData

                objectName: modelData.name
                Layout.fillWidth: true
                item: modelData
                onClicked: root.navigator.onSwitchMenu(item.screen)
            }
        }
    }
}
