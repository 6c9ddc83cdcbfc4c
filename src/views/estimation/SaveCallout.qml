import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a SavePanel.
CalloutPopup {
    id: root

    required property SavePanel panel

    callout: panel
    padding: Theme.callout.frameThickness + Theme.margin
    onOpened: txtDesc.edit()

    ColumnLayout {
        objectName: "savePanel"
        anchors.fill: parent
        spacing: Theme.margin

        Connections {
            target: root.panel

            function onTextMissingChanged() {
                if (root.panel.textMissing)
                    txtDesc.edit()
            }
        }
        TextAreaBox {
            id: txtDesc

            objectName: "txtDesc"
            implicitWidth: Theme.dp(360)
            implicitHeight: 2 * Theme.rowHeight
            placeholderText: qsTrId("savePrompt")
            text: root.panel.estiTitle
            onTextChanged: root.panel.estiTitle = text
        }
        PlainLabel {
            objectName: "titleMissing"
            Layout.fillWidth: true
            visible: root.panel.textMissing
            text: qsTrId("saveTitleMissing")
            color: Theme.negative
            wrapMode: Text.Wrap
        }
        RowLayout {
            spacing: Theme.margin

            FlatButton {
                objectName: "saveAsBtn"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTrId("saveAs")
                onClicked: root.panel.commit(true)
            }
            PrimaryButton {
                objectName: "saveBtn"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTrId("save")
                onClicked: root.panel.commit(false)
            }
        }
    }
}
