import QtQuick
import QtQuick.Layouts
import Orvo.Skin

/// A white card on the page. Its children stand in a column.
Rectangle {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property int horizontalPadding: Theme.padding
    property int verticalPadding: Theme.margin

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * horizontalPadding
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    color: Theme.card
    radius: Theme.cardRadius

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: card.horizontalPadding
        anchors.rightMargin: card.horizontalPadding
        anchors.topMargin: card.verticalPadding
        anchors.bottomMargin: card.verticalPadding
        spacing: Theme.gap
    }
}
