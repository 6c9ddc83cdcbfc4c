import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// The card above the ports: the totals, the common speed, the departure and the voyage's end.
RowCard {
    id: card

    required property PortSection section

    objectName: "totals"

    RowLayout {
        spacing: Theme.gap

        CaptionedFigure {
            objectName: "distanceBox"
            caption: qsTrId("portDistance")
            text: card.section.distanceBox
        }
        CaptionedFigure {
            objectName: "ttlTimeBox"
            caption: qsTrId("portTotalDays")
            text: card.section.ttlTimeBox
        }
        CaptionedFigure {
            objectName: "ttlSeaTimeBox"
            caption: qsTrId("portSeaDays")
            text: card.section.ttlSeaTimeBox
        }
    }
    RowLayout {
        spacing: Theme.gap

        CaptionedNumber {
            objectName: "speedBox"
            Layout.preferredWidth: 56
            caption: qsTrId("portSpeed")
            input: card.section.speedBox
        }
        Captioned {
            id: departure

            Layout.preferredWidth: 108
            caption: qsTrId("portDeparture")

            DropDownButton {
                objectName: "etdBtn"
                Layout.fillWidth: true
                horizontalPadding: Theme.dp(6)
                button: card.section.etdBtn
                font.pixelSize: Theme.smallFontSize
                Accessible.name: departure.caption
                Accessible.description: text

                DateWheels {
                    objectName: "etdDate"
                    anchors.fill: parent
                    spinner: card.section.etdDate
                }
            }
        }
        Captioned {
            caption: qsTrId("portEta")

            PlainLabel {
                objectName: "etaBox"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.rowHeight
                text: card.section.etaBox
                font.pixelSize: Theme.smallFontSize
                fontSizeMode: Text.HorizontalFit
            }
        }
    }
}
