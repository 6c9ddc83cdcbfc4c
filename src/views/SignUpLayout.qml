import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

Rectangle {
    id: root

    required property SignUpView view

    color: Theme.card

    ScrollArea {
        objectName: "mainGroup"
        anchors.fill: parent
        padding: Theme.dp(28)
        Keys.onReturnPressed: root.view.onSignUp()
        Keys.onEnterPressed: root.view.onSignUp()

        PlainLabel {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.smallGap
            text: qsTrId("signupTitle")
            font.pixelSize: Theme.figureFontSize
            font.bold: true
        }
        FormRow {
            field: root.view.email
            alertName: "emailAlert"
            box.objectName: "emailBox"
            box.icon: "mail"
            box.prompt: qsTrId("accountEmail")
            box.inputMethodHints: Qt.ImhEmailCharactersOnly
        }
        FormRow {
            field: root.view.password
            alertName: "passwordAlert"
            box.objectName: "passwordBox"
            box.icon: "lock"
            box.prompt: qsTrId("signupPassword")
            box.displayAsPassword: true
        }
        FormRow {
            field: root.view.rePassword
            alertName: "repasswordAlert"
            box.objectName: "rePasswordBox"
            box.icon: "lock"
            box.prompt: qsTrId("signupRePassword")
            box.displayAsPassword: true
        }
        FormRow {
            field: root.view.nick
            alertName: "nickAlert"
            box.objectName: "nickBox"
            box.icon: "user"
            box.prompt: qsTrId("signupNick")
        }
        FormRow {
            field: root.view.company
            alertName: "companyAlert"
            box.objectName: "companyBox"
            box.icon: "company"
            box.prompt: qsTrId("signupCompany")
        }
        // A press on these leaves the focus where it is: a message that came up under the box just
        // left would move them away from under the finger.
        RowLayout {
            spacing: Theme.smallGap

            TickBox {
                objectName: "termCheck"
                focusPolicy: Qt.TabFocus
                font.pixelSize: Theme.smallFontSize
                text: qsTrId("signupAccept")
                onToggled: root.view.termsAccepted = checked
            }
            LinkButton {
                objectName: "termLink"
                focusPolicy: Qt.TabFocus
                text: qsTrId("signupTerms")
                trailingIconName: "rightArrow"
                onClicked: root.view.onOpenTerm()
            }
        }
        PrimaryButton {
            objectName: "signupBtn"
            Layout.fillWidth: true
            focusPolicy: Qt.TabFocus
            enabled: !root.view.submitting
            text: qsTrId("signupSubmit")
            onClicked: root.view.onSignUp()
        }
        FlatButton {
            objectName: "cancelBtn"
            Layout.fillWidth: true
            focusPolicy: Qt.TabFocus
            text: qsTrId("signupCancel")
            onClicked: root.view.onCancel()
        }
        Item {
            objectName: "bottomSpace"
            implicitHeight: Theme.dp(DeviceKeyboard.shown ? 300 : 30)
        }
    }
}
