import QtQuick
import Orvo.Components
import Orvo.Views

SectionFrame {
    id: root

    required property BunkerSection section

    objectName: "bunkerSection"
    owner: section
    title: qsTrId("bunkerTitle")

    ScrollArea { objectName: "scroller" }
}
