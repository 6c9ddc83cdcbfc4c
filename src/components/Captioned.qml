import QtQuick
import QtQuick.Layouts
import Orvo.Skin

/// A caption over its children. Those in one row share the width equally, unless one is given a
/// `Layout.preferredWidth` other than 100.
ColumnLayout {
    id: captioned

    property alias caption: label.text
    property alias captionColor: label.color
    property int horizontalAlignment: Text.AlignLeft

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.preferredWidth: 100
    Layout.alignment: Qt.AlignTop
    spacing: Theme.smallGap

    Caption {
        id: label

        Layout.fillWidth: true
        Layout.preferredHeight: Theme.dp(20)
        horizontalAlignment: captioned.horizontalAlignment
    }
}
