import QtQuick
import QtQuick.Layouts
import Orvo.Components

/// A number field under its caption.
Captioned {
    id: captioned

    required property NumberInput input
    readonly property alias text: field.text

    NumberField {
        id: field

        Layout.fillWidth: true
        input: captioned.input
        Accessible.name: captioned.caption
    }
}
