import QtQuick
import Orvo.Components
import Orvo.Views

SectionFrame {
    id: root

    required property CargoSection section

    objectName: "cargoSection"
    owner: section
    title: qsTrId("cargoTitle")

    ScrollArea { objectName: "scroller" }
}
