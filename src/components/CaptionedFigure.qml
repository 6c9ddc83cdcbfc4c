import QtQuick
import QtQuick.Layouts
import Orvo.Skin

/// A figure under its caption. It shrinks to fit.
Captioned {
    id: figure

    property alias text: value.text
    property alias color: value.color
    property int fontSize: Theme.figureFontSize
    property bool bold: true

    spacing: 0

    PlainLabel {
        id: value

        Layout.fillWidth: true
        Layout.preferredHeight: Math.round(figure.fontSize * 1.3)
        font.pixelSize: figure.fontSize
        font.bold: figure.bold
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: figure.horizontalAlignment
    }
}
