import QtQuick

/// One layer of a gradient skin, shaded from top to bottom.
Rectangle {
    id: sheet

    property color topColor: "transparent"
    property color bottomColor: "transparent"

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: sheet.topColor }
        GradientStop { position: 1; color: sheet.bottomColor }
    }
}
