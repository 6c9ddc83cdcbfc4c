import QtQuick
import QtQuick.Templates as T

/// What the skins of text inputs share: the size that they ask for, and the place of the text.
Item {
    id: skin

    required property T.TextField control
    /// One of the text input metrics of Theme.
    required property var metrics
    // Qt's way of saying that there is no limit.
    readonly property int maxChars: control.maximumLength === 32767 ? 0 : control.maximumLength
    readonly property int lineHeight: Math.ceil(line.height)
    /// The line stands midway between the paddings.
    readonly property int textTop: Math.round(
        (height + control.topPadding - control.bottomPadding - lineHeight) / 2)
    property real textHeight: lineHeight + control.bottomPadding

    implicitWidth: metrics.measuredWidth(maxChars, control.font.pixelSize,
                                         control.leftPadding + control.rightPadding)
    implicitHeight: control.topPadding + lineHeight + control.bottomPadding

    FontMetrics {
        id: line

        font: skin.control.font
    }
}
