import QtQuick
import Orvo.Skin

/// A box whose line takes the focus colour while the input has the focus.
TextInputSkin {
    id: skin

    property color contentBackgroundColor: Theme.field
    property real contentBackgroundAlpha: 1
    property color borderColor: Theme.outline
    property color focusColor: Theme.accent
    /// "roundedrect", "rectangle", or "none" for a fill without a line; any other draws nothing.
    property string contentBackgroundBorder: "roundedrect"
    readonly property bool rounded: contentBackgroundBorder === "roundedrect"
    readonly property bool lined: rounded || contentBackgroundBorder === "rectangle"
    readonly property bool editing: control.activeFocus && DeviceKeyboard.shownOnIOS

    metrics: Theme.orvoTextInput
    textHeight: lineHeight + (editing ? 0 : control.bottomPadding)

    // Qt draws a line inside its rectangle, so a box with a line takes the whole size.
    Rectangle {
        objectName: "box"
        width: skin.width - (skin.lined ? 0 : 2 * skin.metrics.borderSize)
        height: skin.height - (skin.lined ? 0 : 2 * skin.metrics.borderSize)
        visible: skin.lined || skin.contentBackgroundBorder === "none"
        color: Theme.withAlpha(skin.contentBackgroundColor, skin.contentBackgroundAlpha)
        radius: skin.rounded ? skin.metrics.cornerRadius : 0
        border.color: skin.control.activeFocus ? skin.focusColor : skin.borderColor
        border.width: skin.lined ? skin.metrics.lineWidth : 0
    }
}
