import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

SectionFrame {
    id: root

    required property PortSection section

    objectName: "portSection"
    owner: section
    title: qsTrId("portTitle")

    bottomBar: Rectangle {
        objectName: "bottomBar"
        implicitHeight: Theme.rowHeight + 2 * Theme.gap
        visible: root.section.offersCalculation
        color: Theme.card

        Divider { width: parent.width }
        CalculateButton {
            objectName: "calcBtn"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            text: qsTrId("portCalculate")
            busy: root.section.isCalculating
            onClicked: root.section.calculate()
        }
    }

    RowScroller {
        id: scroller

        model: root.section.portGroup

        delegate: PortRow {}

        PortTotals {
            parent: scroller.headerItem
            section: root.section
        }
        Column {
            parent: scroller.footerItem
            width: scroller.width
            visible: root.section.afterViewShow

            AddRowButton {
                text: qsTrId("newRow")
                onClicked: root.section.appendPort()
            }
            RowCard {
                CardHeading { text: qsTrId("portMargins") }
                RowLayout {
                    spacing: Theme.gap

                    CaptionedNumber {
                        objectName: "marginSeaDayBox"
                        caption: qsTrId("portSeaDays")
                        input: root.section.marginSeaDayBox
                    }
                    CaptionedNumber {
                        objectName: "marginIdleDayBox"
                        caption: qsTrId("portIdleDays")
                        input: root.section.marginIdleDayBox
                    }
                    CaptionedNumber {
                        objectName: "marginWorkDayBox"
                        caption: qsTrId("portWorkDays")
                        input: root.section.marginWorkDayBox
                    }
                }
            }
        }
        Connections {
            target: root.section

            function onMoveToPortSection(index: int) {
                scroller.positionViewAtIndex(index, ListView.Beginning)
            }
        }
    }
}
