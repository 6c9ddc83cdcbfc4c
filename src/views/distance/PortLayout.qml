import QtQuick
import Orvo.Components
import Orvo.Views

SectionFrame {
    id: root

    required property PortSection section

    objectName: "portSection"
    owner: section
    title: qsTrId("portTitle")

    ScrollArea { objectName: "scroller" }
}
