import QtQuick
import Orvo.Skin

/// A bare text to tap.
FlatButton {
    horizontalPadding: Theme.smallGap
    color: Theme.link
    chromeColor: "transparent"
    font.pixelSize: Theme.smallFontSize
    Accessible.role: Accessible.Link
}
