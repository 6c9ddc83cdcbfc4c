import QtQuick
import Orvo.Skin

/// The green button that asks for the distance.
PrimaryButton {
    id: button

    color: Theme.inverseInk

    background: CalculateButtonSkin {
        control: button
        cornerRadius: button.cornerRadius
    }
}
