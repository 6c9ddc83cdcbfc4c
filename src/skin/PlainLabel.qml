import QtQuick
import Orvo.Skin

/// The base of every text: never markup, whoever wrote it. A text too long for its width is cut
/// short with an ellipsis; a number must not be, and sets `fontSizeMode: Text.HorizontalFit`.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSize
    minimumPixelSize: Theme.smallestFontSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
