pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

SectionFrame {
    id: root

    required property BunkerSection section

    component Amount: CaptionedNumber { input: root.section.field(objectName) }
    component PriceButton: FlatButton {
        required property Amount price

        Layout.alignment: Qt.AlignBottom
        iconName: "search"
        Accessible.name: qsTrId("bunkerPickPrice") + ": " + price.caption
        onClicked: root.section.pickPrice(price.input)
    }
    component Pairs: GridLayout {
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap
    }

    objectName: "bunkerSection"
    owner: section
    title: qsTrId("bunkerTitle")

    ScrollArea {
        objectName: "scroller"

        ConsumptionCard { section: root.section }
        Card {
            RowLayout {
                spacing: Theme.gap

                Amount { id: foPrice; objectName: "FOPrice"; caption: qsTrId("bunkerFOPrice") }
                PriceButton { id: foPriceBtn; objectName: "foPriceBtn"; price: foPrice }
                Amount { id: doPrice; objectName: "DOPrice"; caption: qsTrId("bunkerDOPrice") }
                PriceButton { id: doPriceBtn; objectName: "doPriceBtn"; price: doPrice }
            }
            PricePicker {
                parent: spinner.relateObj === foPrice.input ? foPriceBtn : doPriceBtn
                spinner: root.section.bunkerSpin
            }
        }
        Card {
            Pairs {
                Amount { objectName: "hireTxt"; caption: qsTrId("bunkerHire") }
                Amount { objectName: "hireCommTxt"; caption: qsTrId("bunkerHireComm") }
            }
        }
        Card {
            Caption {
                text: qsTrId("bunkerLumpSums")
                font.bold: true
            }
            Pairs {
                Amount { objectName: "demurrageTxt"; caption: qsTrId("bunkerDemurrage") }
                Amount { objectName: "dispatchTxt"; caption: qsTrId("bunkerDespatch") }
                Amount { objectName: "cevTxt"; caption: qsTrId("bunkerCEV") }
                Amount { objectName: "ilohcTxt"; caption: qsTrId("bunkerILOHC") }
                Amount { objectName: "ballastBonusTxt"; caption: qsTrId("bunkerBallastBonus") }
                Amount { objectName: "otherTxt"; caption: qsTrId("bunkerOther") }
            }
        }
    }
}
