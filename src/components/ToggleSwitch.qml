import QtQuick
import QtQuick.Templates as T
import Orvo.Skin

/// A switch. Its `indicator` is a ToggleSwitchSkin, which brings the labels of the two states.
T.Switch {
    implicitWidth: implicitIndicatorWidth
    implicitHeight: implicitIndicatorHeight
    text: (indicator as ToggleSwitchSkin)?.text ?? ""
    opacity: enabled ? 1 : Theme.disabledOpacity
}
