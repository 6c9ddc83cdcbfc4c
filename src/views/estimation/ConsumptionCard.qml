pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// What the vessel burns in a day: a column for each fuel, a row for each thing she may be doing.
Card {
    id: card

    required property BunkerSection section
    readonly property int fieldWidth: Theme.dp(140)

    component FuelName: Caption {
        Layout.preferredWidth: card.fieldWidth
        horizontalAlignment: Text.AlignRight
    }
    component Activity: RowLayout {
        id: activity

        required property string name
        required property string fuelOil
        required property string dieselOil

        spacing: Theme.gap

        PlainLabel {
            Layout.fillWidth: true
            text: activity.name
            fontSizeMode: Text.HorizontalFit
        }
        NumberField {
            objectName: activity.fuelOil
            Layout.preferredWidth: card.fieldWidth
            input: card.section.field(activity.fuelOil)
            Accessible.name: qsTrId("bunkerFuelOil") + ", " + activity.name
        }
        NumberField {
            objectName: activity.dieselOil
            Layout.preferredWidth: card.fieldWidth
            input: card.section.field(activity.dieselOil)
            Accessible.name: qsTrId("bunkerDieselOil") + ", " + activity.name
        }
    }

    RowLayout {
        spacing: Theme.gap

        Caption {
            Layout.fillWidth: true
            text: qsTrId("bunkerPerDay")
            font.bold: true
        }
        FuelName { text: qsTrId("bunkerFuelOil") }
        FuelName { text: qsTrId("bunkerDieselOil") }
    }
    Activity { name: qsTrId("bunkerLaden"); fuelOil: "FOLaden"; dieselOil: "DOSea" }
    Activity { name: qsTrId("bunkerBallast"); fuelOil: "FOBallast"; dieselOil: "DOBallast" }
    Activity { name: qsTrId("bunkerIdle"); fuelOil: "FOPortIdle"; dieselOil: "DOPortIdle" }
    Activity { name: qsTrId("bunkerWorking"); fuelOil: "FOPortWork"; dieselOil: "DOPortWork" }
    Caption {
        Layout.fillWidth: true
        text: qsTrId("bunkerDieselNote")
    }
}
