import QtQuick
import QtQuick.Layouts
import Orvo.Skin

/// A hairline across a column.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.line
    color: Theme.divider
}
