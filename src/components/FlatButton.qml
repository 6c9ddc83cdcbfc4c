import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Skin

/// A push button with a text, an icon or both. A text that is too long shrinks to fit.
T.Button {
    id: button

    property string iconName
    /// An icon after the text, such as an arrow.
    property string trailingIconName
    property int iconSize: Theme.smallIconSize
    property color color: Theme.ink
    property color chromeColor: Theme.button
    property color outlineColor: "transparent"
    property real cornerRadius: Theme.radius

    implicitWidth: Math.max(Theme.rowHeight, row.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Theme.rowHeight
    horizontalPadding: text ? Theme.margin : 0
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: false
    font.pixelSize: Theme.fontSize
    Accessible.name: text

    background: FlatButtonSkin {
        control: button
        chromeColor: button.chromeColor
        outlineColor: button.outlineColor
        cornerRadius: button.cornerRadius
    }

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.availableWidth)
        height: parent.height
        spacing: Theme.smallGap

        Icon {
            visible: name !== ""
            name: button.iconName
            size: button.iconSize
            color: button.color
        }
        PlainLabel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: text !== ""
            text: button.text
            color: button.color
            font.pixelSize: button.font.pixelSize
            font.weight: button.font.weight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.dp(14)
            horizontalAlignment: Text.AlignHCenter
        }
        Icon {
            visible: name !== ""
            name: button.trailingIconName
            size: Theme.dp(18)
            color: button.color
        }
    }
}
