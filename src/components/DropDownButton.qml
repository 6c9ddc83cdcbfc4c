import QtQuick
import Orvo.Components

/// Draws a CalloutButton. Its one child is the content of the callout.
FlatButton {
    id: control

    required property CalloutButton button
    default property alias content: popup.contentData

    text: button.label
    onClicked: button.toggle()

    CalloutPopup {
        id: popup

        callout: control.button
    }
}
