import QtQuick
import Orvo.Views

SectionFrame {
    id: root

    required property CargoSection section

    objectName: "cargoSection"
    owner: section
    title: qsTrId("cargoTitle")

    RowScroller {
        id: scroller

        model: root.section.cargoGroup

        delegate: CargoRow {}

        AddRowButton {
            parent: scroller.footerItem
            visible: root.section.offersMoreCargo
            text: qsTrId("newCargo")
            onClicked: root.section.appendCargo()
        }
    }
}
