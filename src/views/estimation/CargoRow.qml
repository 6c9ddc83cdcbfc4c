import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a CargoInfo.
RowCard {
    id: row

    required property CargoInfo editor

    component PortButton: PickButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        color: list.selectedIndex < 0 ? Theme.muted : Theme.ink
        font.pixelSize: Theme.smallFontSize
        Accessible.description: text
    }

    objectName: "cargoRow"

    RowLayout {
        spacing: Theme.dp(8)

        CardHeading {
            objectName: "noBox"
            text: row.editor.noBox
        }
        TextBox {
            objectName: "nameBox"
            Layout.fillWidth: true
            text: row.editor.nameBox
            placeholderText: qsTrId("cargoName")
            onTextEdited: row.editor.cargoChange(text)
        }
        RowMenuButton {
            Layout.rightMargin: -Theme.dp(8)
            list: row.editor.actionCallout
        }
    }
    RowLayout {
        enabled: row.editor.offersPorts
        spacing: Theme.smallGap

        PortButton {
            objectName: "lPortCallout"
            list: row.editor.lPortCallout
            Accessible.name: qsTrId("lPromptPort")
        }
        Icon {
            name: "rightArrow"
            size: Theme.dp(20)
            color: Theme.muted
        }
        PortButton {
            objectName: "dPortCallout"
            list: row.editor.dPortCallout
            Accessible.name: qsTrId("dPromptPort")
        }
    }
    RowLayout {
        spacing: Theme.gap

        CaptionedNumber {
            objectName: "qtyBox"
            caption: qsTrId("cargoQuantity")
            input: row.editor.qtyBox
        }
        Captioned {
            id: unit

            caption: qsTrId("cargoUnit")

            PickButton {
                objectName: "qUnitBtn"
                Layout.fillWidth: true
                list: row.editor.qUnitBtn
                listWidth: Theme.dp(200)
                Accessible.name: unit.caption
                Accessible.description: text
            }
        }
        CaptionedNumber {
            objectName: "frtBox"
            caption: qsTrId("cargoFreight") + row.editor.frtUnit
            input: row.editor.frtBox
        }
    }
    RowLayout {
        spacing: Theme.gap

        CaptionedNumber {
            objectName: "addCommBox"
            caption: qsTrId("cargoAddComm")
            input: row.editor.addCommBox
        }
        CaptionedNumber {
            objectName: "brokerageBox"
            caption: qsTrId("cargoBrokerage")
            input: row.editor.brokerageBox
        }
        CaptionedNumber {
            objectName: "taxBox"
            caption: qsTrId("cargoTax")
            input: row.editor.taxBox
        }
    }
    RowLayout {
        spacing: Theme.gap

        PlainLabel {
            id: revenue

            Layout.fillWidth: true
            Layout.preferredWidth: 100
            text: qsTrId("cargoRevenue")
            font.bold: true
        }
        NumberField {
            objectName: "revenueBox"
            Layout.fillWidth: true
            Layout.preferredWidth: 207
            input: row.editor.revenueBox
            Accessible.name: revenue.text
        }
    }
}
