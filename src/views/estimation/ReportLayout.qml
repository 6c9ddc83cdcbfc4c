pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

SectionFrame {
    id: root

    required property ReportSection section
    readonly property var figures: section.figures

    objectName: "reportSection"
    owner: section
    title: qsTrId("reportTitle")
    buttons: [
        IconButton {
            objectName: "saveBtn"
            iconName: "stiffyBtn"
            Accessible.name: qsTrId("save")
            onClicked: root.section.savePanel.toggle()

            SaveCallout { panel: root.section.savePanel }
        },
        IconButton {
            objectName: "mailBtn"
            iconName: "mail"
            Accessible.name: qsTrId("reportMail")
            onClicked: root.section.toMail()
        }
    ]

    ScrollArea {
        objectName: "scroller"
        onVisibleChanged: contentY = 0

        RowLayout {
            objectName: "routeWarning"
            visible: root.section.lacksRoute
            spacing: Theme.dp(6)

            Icon {
                name: "alert"
                size: Theme.smallIconSize
                color: Theme.negative
            }
            Caption {
                Layout.fillWidth: true
                text: qsTrId("reportLacksRoute")
                color: Theme.negative
                font.bold: true
            }
        }
        Card {
            RowLayout {
                spacing: Theme.padding

                CaptionedFigure {
                    objectName: "profiteBox"
                    caption: qsTrId("eProfitLoss")
                    captionColor: color
                    text: root.figures.profiteBox
                    color: root.section.isLoss ? Theme.negative : Theme.positive
                    fontSize: Theme.headlineFontSize
                }
                CaptionedFigure {
                    objectName: "asHireBox"
                    caption: qsTrId("eAsHireDay")
                    text: root.figures.asHireBox
                    fontSize: Theme.headlineFontSize
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
        Repeater {
            model: root.section.breakdown

            ReportCard {
                required property var modelData

                rows: modelData
                figures: root.figures
            }
        }
    }
}
