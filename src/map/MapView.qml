import QtQuick
import Orvo.Map
import Orvo.Skin

/// Shows `map` with its attribution, its status and its tooltips. The insets tell it how much of
/// each edge bars cover. An info window is a child that stands at `infoWindowPosition`.
MapCanvas {
    id: view

    readonly property point infoWindowPosition: map ? map.infoWindowPosition : Qt.point(0, 0)

    clip: true
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTrId("mapName")

    MapNote {
        id: attribution
        objectName: "mapAttribution"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: view.leftInset + Theme.smallGap
        anchors.bottomMargin: view.bottomInset + Theme.smallGap
        maximumWidth: view.width - view.leftInset - view.rightInset - 2 * Theme.smallGap
        padding: Theme.dp(2)
        text: view.map ? view.map.attribution : ""
        color: Theme.muted
        plateColor: Theme.withAlpha(Theme.card, 0.7)
        font.pixelSize: Theme.dp(12)
    }

    MapNote {
        objectName: "mapStatus"
        anchors.left: attribution.left
        anchors.bottom: attribution.visible ? attribution.top : attribution.bottom
        anchors.bottomMargin: Theme.smallGap
        maximumWidth: attribution.maximumWidth
        text: view.map && view.map.statusKey ? qsTrId(view.map.statusKey) : ""
    }

    MapNote {
        objectName: "mapTooltip"
        x: Math.max(0, Math.min(view.tooltipPosition.x - width / 2, view.width - width))
        y: Math.min(view.tooltipPosition.y + Theme.iconSize, view.height - height)
        maximumWidth: view.width
        text: view.tooltip
    }
}
