import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Skin
import Orvo.Views

/// Draws a RouteChoice.
T.AbstractButton {
    id: row

    required property RouteChoice modelData
    readonly property color color: modelData.state ? Theme.positive : Theme.inactive

    objectName: "routeChoice"
    Layout.fillWidth: true
    implicitHeight: Theme.dp(46)
    text: modelData.title
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: modelData.state
    onClicked: modelData.onClick()

    Icon {
        id: iconBox

        objectName: "iconBox"
        anchors.verticalCenter: parent.verticalCenter
        visible: row.modelData.state
        name: "check"
        size: Theme.smallIconSize
        color: row.color
    }
    PlainLabel {
        objectName: "routeBox"
        anchors.fill: parent
        anchors.leftMargin: iconBox.size + Theme.smallGap
        text: row.text
        color: row.color
        font.pixelSize: Theme.smallFontSize
        fontSizeMode: Text.HorizontalFit
    }
}
