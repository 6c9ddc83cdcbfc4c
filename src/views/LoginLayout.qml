import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

Rectangle {
    id: root

    required property LoginView view

    color: Theme.card

    ScrollArea {
        objectName: "mainGroup"
        width: root.width
        height: DeviceKeyboard.shown ? Math.min(Theme.dp(550), root.height) : root.height
        padding: Theme.dp(36)
        Keys.onReturnPressed: root.view.onSignIn()
        Keys.onEnterPressed: root.view.onSignIn()

        Masthead {
            Layout.topMargin: Theme.margin
            Layout.bottomMargin: Theme.dp(24)
            title: qsTrId("appName")
            subtitle: qsTrId("appTagline")
        }
        IconTextInput {
            objectName: "txtUserName"
            Layout.fillWidth: true
            icon: "user"
            prompt: qsTrId("accountEmail")
            backColor: Theme.page
            borderColor: Theme.outline
            inputMethodHints: Qt.ImhEmailCharactersOnly
            text: root.view.userName
            onTextEdited: root.view.userName = text
        }
        IconTextInput {
            objectName: "txtPassword"
            Layout.fillWidth: true
            icon: "lock"
            prompt: qsTrId("accountPassword")
            backColor: Theme.page
            borderColor: Theme.outline
            displayAsPassword: true
            text: root.view.password
            onTextEdited: root.view.password = text
        }
        PrimaryButton {
            objectName: "btnSign"
            Layout.fillWidth: true
            Layout.topMargin: Theme.smallGap
            enabled: !root.view.signingIn
            text: qsTrId("loginSigninBtn")
            onClicked: root.view.onSignIn()
        }
        LinkButton {
            objectName: "forgotPassword"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("loginForgotPassword")
            onClicked: root.view.onGotoGetPassword()
        }
        Divider {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.margin
        }
        FlatButton {
            objectName: "btnSignin"
            Layout.fillWidth: true
            text: qsTrId("signupTitle")
            onClicked: root.view.onGoToSignUp()
        }
        FlatButton {
            objectName: "btnGuestSign"
            Layout.fillWidth: true
            enabled: !root.view.signingInAsGuest
            text: qsTrId("loginAsGuest")
            onClicked: root.view.onGuestSignIn()
        }
    }
}
