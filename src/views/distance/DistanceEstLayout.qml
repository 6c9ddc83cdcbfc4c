import QtQuick
import Orvo.Views

Item {
    id: root

    required property DistanceEstView view

    SectionStack {
        anchors.fill: parent
        host: root.view.sections
    }
}
