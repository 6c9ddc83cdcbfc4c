import QtQuick
import Orvo.Skin

/// Names a RowCard.
PlainLabel {
    color: Theme.link
    font.pixelSize: Theme.smallFontSize
    font.bold: true
}
