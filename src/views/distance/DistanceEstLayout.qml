import QtQuick
import Orvo.Views

Item {
    id: root

    required property DistanceEstView view

    RouteMapLayout {
        anchors.fill: parent
        visible: root.view.sections.shown === null
        view: root.view
    }
    SectionStack {
        anchors.fill: parent
        host: root.view.sections
    }
}
