import QtQuick
import QtQuick.Templates as T
import Orvo.Skin

/// A single-line text input. Its prompt is `placeholderText`.
T.TextField {
    id: box

    /// An icon before the text.
    property string iconName
    readonly property TextInputSkin skin: background as TextInputSkin

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    leftPadding: Theme.margin + (iconName ? Theme.smallIconSize + Theme.dp(6) : 0)
    rightPadding: Theme.margin
    // The paddings that make a row of the line.
    topPadding: Math.floor((Theme.rowHeight - Math.ceil(line.height)) / 2)
    bottomPadding: Theme.rowHeight - Math.ceil(line.height) - topPadding
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: Theme.ink
    selectionColor: Theme.link
    selectedTextColor: Theme.inverseInk
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize
    // Without the focus it shows the start of a long text.
    autoScroll: activeFocus
    Accessible.name: placeholderText

    background: OrvoTextInputSkin { control: box }

    FontMetrics {
        id: line

        font: box.font
    }
    Icon {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        name: box.iconName
        size: Theme.smallIconSize
        color: Theme.muted
    }
    PlainLabel {
        objectName: "promptDisplay"
        x: box.leftPadding
        y: box.skin?.textTop ?? 0
        width: box.width - box.leftPadding - box.rightPadding
        height: box.skin?.textHeight ?? 0
        visible: box.length === 0 && box.preeditText === ""
        text: box.placeholderText
        color: Theme.muted
        font: box.font
        verticalAlignment: Text.AlignTop
    }
}
