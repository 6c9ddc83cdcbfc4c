import QtQuick
import Orvo.Skin

/// The small muted text that names a field or a figure.
PlainLabel {
    color: Theme.muted
    font.pixelSize: Theme.captionFontSize
    fontSizeMode: Text.HorizontalFit
}
