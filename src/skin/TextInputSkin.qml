import QtQuick
import QtQuick.Templates as T

/// What the skins of text inputs share: the size that they ask for.
Item {
    id: skin

    required property T.TextField control
    /// One of the text input metrics of Theme.
    required property var metrics
    // Qt's way of saying that there is no limit.
    readonly property int maxChars: control.maximumLength === 32767 ? 0 : control.maximumLength

    implicitWidth: metrics.measuredWidth(maxChars, control.font.pixelSize,
                                         control.leftPadding + control.rightPadding)
    implicitHeight: control.topPadding + Math.ceil(line.height) + control.bottomPadding

    FontMetrics {
        id: line

        font: skin.control.font
    }
}
