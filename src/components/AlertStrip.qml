import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// Draws one row of the AlertStack at the top of its area.
Item {
    id: strip

    required property AlertMsg alert
    required property string message
    required property bool isOpen
    required property bool isModal
    required property bool isDemo

    MouseArea {
        anchors.fill: parent
        visible: strip.isOpen && strip.isModal
    }
    MyAlertMsgSkin {
        width: parent.width
        open: strip.isOpen

        RowLayout {
            PlainLabel {
                objectName: "msgTxt"
                Layout.fillWidth: true
                text: strip.message
                color: Theme.inverseInk
                wrapMode: Text.Wrap
                maximumLineCount: 16
                Accessible.role: Accessible.AlertMessage
            }
            IconButton {
                objectName: "alertCloseBtn"
                Layout.alignment: Qt.AlignTop
                iconName: "cross"
                color: Theme.inverseInk
                Accessible.name: qsTrId("alertClose")
                onClicked: strip.alert.close()
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.fillWidth: false
            Layout.margins: Theme.smallGap
            visible: strip.isDemo
            spacing: Theme.padding

            LinkButton {
                objectName: "alertSignUpBtn"
                text: qsTrId("alertSignUp")
                color: Theme.inverseInk
                font.pixelSize: Theme.fontSize
                onClicked: (strip.alert as AlertDemoMsg).onGoToSignUp()
            }
            PrimaryButton {
                objectName: "alertLoginBtn"
                text: qsTrId("alertLogIn")
                chromeColor: Theme.accent
                onClicked: (strip.alert as AlertDemoMsg).onLogin()
            }
        }
    }
}
