import QtQuick
import Orvo.Skin

/// The button of a screen's main action.
FlatButton {
    color: down ? Theme.ink : Theme.inverseInk
    chromeColor: Theme.bar
    horizontalPadding: Theme.padding
    font.bold: true
}
