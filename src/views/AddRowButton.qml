import QtQuick
import Orvo.Components
import Orvo.Skin

/// Stands below the rows of a RowScroller, and appends one.
Item {
    id: slot

    property alias text: button.text

    signal clicked

    width: parent?.width ?? 0
    height: button.height + Theme.margin

    FlatButton {
        id: button

        objectName: "addCargoBtn"
        x: Theme.margin
        y: Theme.dp(5)
        width: slot.width - 2 * x
        iconName: "addIcons"
        color: Theme.link
        chromeColor: Theme.card
        cornerRadius: Theme.cardRadius
        onClicked: slot.clicked()
    }
}
