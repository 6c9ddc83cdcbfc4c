import QtQuick
import Orvo.Components
import Orvo.Views

SectionFrame {
    id: root

    required property ReportSection section

    objectName: "reportSection"
    owner: section
    title: qsTrId("reportTitle")

    ScrollArea { objectName: "scroller" }
}
