import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a DistanceResultInfo.
RowCard {
    id: row

    required property DistanceResultInfo editor

    objectName: "portRow"

    RowLayout {
        spacing: Theme.dp(8)

        CardHeading {
            objectName: "portNoBox"
            text: row.editor.portNoBox
        }
        PortSearchBox {
            objectName: "portBox"
            Layout.fillWidth: true
            enabled: !row.editor.isRouting
            box: row.editor.portBox
        }
        PickButton {
            objectName: "taskCallout"
            Layout.preferredWidth: Theme.dp(116)
            horizontalPadding: Theme.dp(6)
            visible: !row.editor.isRouting
            list: row.editor.taskCallout
            font.pixelSize: Theme.smallFontSize
            Accessible.name: qsTrId("selectTask")
            Accessible.description: text
        }
        RowMenuButton {
            Layout.rightMargin: -Theme.dp(8)
            list: row.editor.actionCallout
        }
    }
    RowLayout {
        visible: row.editor.portNotEmpty && !row.editor.isFirst
        spacing: Theme.gap

        CaptionedNumber {
            objectName: "speedBox"
            caption: qsTrId("portSpeed")
            input: row.editor.speedBox
        }
        CaptionedNumber {
            objectName: "distanceBox"
            caption: qsTrId("portDistance")
            input: row.editor.distanceBox
        }
        CaptionedNumber {
            objectName: "seaDayBox"
            caption: qsTrId("portSeaDays")
            input: row.editor.seaDayBox
        }
    }
    RowLayout {
        visible: row.editor.portNotEmpty
        spacing: Theme.gap

        CaptionedNumber {
            objectName: "idleDayBox"
            caption: qsTrId("portIdleDays")
            input: row.editor.idleDayBox
        }
        CaptionedNumber {
            objectName: "workDayBox"
            caption: qsTrId("portWorkDays")
            input: row.editor.workDayBox
        }
        CaptionedNumber {
            objectName: "chargeBox"
            caption: qsTrId("portCharge")
            input: row.editor.chargeBox
        }
    }
    RowLayout {
        visible: row.editor.etaBox !== ""
        spacing: Theme.dp(6)

        Caption { text: qsTrId("portArrive") }
        Caption {
            objectName: "etaBox"
            Layout.fillWidth: true
            text: row.editor.etaBox
            color: Theme.ink
        }
        Caption { text: qsTrId("portDepart") }
        Caption {
            objectName: "etdBox"
            text: row.editor.etdBox
            color: Theme.ink
        }
    }
}
