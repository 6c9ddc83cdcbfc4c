import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Skin

/// Scrolls its children, which stand in a column, up and down.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: Theme.margin

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * padding
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    T.ScrollIndicator.vertical: ScrollHint {}

    ColumnLayout {
        id: column

        x: area.padding
        y: area.padding
        width: area.width - 2 * area.padding
        spacing: Theme.margin
    }
}
