import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a Feedback.
ColumnLayout {
    id: panel

    required property Feedback feedback
    required property int textHeight

    objectName: "feedbackPanel"
    spacing: Theme.gap

    PanelTitle {
        text: qsTrId("bugTitle")
        onClosing: panel.feedback.onCloseBug()
    }
    TextAreaBox {
        objectName: "bugText"
        Layout.fillWidth: true
        Layout.preferredHeight: panel.textHeight
        text: panel.feedback.bugText
        placeholderText: qsTrId("bugPrompt")
        onTextChanged: panel.feedback.bugText = text
    }
    RowLayout {
        spacing: Theme.gap

        FlatButton {
            objectName: "bugCancelBtn"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTrId("bugCancel")
            onClicked: panel.feedback.onCloseBug()
        }
        PrimaryButton {
            objectName: "bugSubmitBtn"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTrId("bugSubmit")
            onClicked: panel.feedback.submitBug()
        }
    }
}
