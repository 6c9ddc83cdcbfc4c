pragma ComponentBehavior: Bound

import QtQuick
import Orvo.Skin

/// A dot for each page, named "circle1" and so on, coloured as far as the user has come.
Row {
    id: dots

    required property int count
    required property int reached

    spacing: Theme.margin

    Repeater {
        model: dots.count

        Rectangle {
            required property int index

            objectName: "circle" + (index + 1)
            width: Theme.dp(12)
            height: width
            radius: width / 2
            color: index < dots.reached ? Theme.progress : Theme.inactive
        }
    }
}
