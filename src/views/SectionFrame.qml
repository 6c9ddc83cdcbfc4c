import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// The frame of a section: its title bar, the swipes and the tap rule. Its one child, a ScrollArea
/// or a list, fills the rest.
SwipeArea {
    id: frame

    /// The layout has it once more as `section`, under its own type.
    required property Section owner
    property alias title: titleLabel.text
    /// Stand at the right of the title bar, before the next button.
    property alias buttons: extraButtons.data
    /// Takes room below the scroller while it is visible.
    property alias bottomBar: page.footer
    default property alias scroller: page.contentItem

    onSwiped: offset => owner.swipe(offset)

    Connections {
        target: frame.scroller

        function onHeightChanged() { tapRule.scrollerResized() }
    }
    Connections {
        target: frame.Window.window

        function onActiveFocusItemChanged() { tapRule.revealEditedField() }
    }
    TapRule {
        id: tapRule

        anchors.fill: parent
        section: frame.owner
        scroller: frame.scroller

        T.Page {
            id: page

            anchors.fill: parent

            background: Rectangle { color: Theme.page }
            header: Rectangle {
                implicitHeight: Theme.titleHeight
                color: Theme.card

                PlainLabel {
                    id: titleLabel

                    objectName: "sectionTitle"
                    anchors.centerIn: parent
                    font.pixelSize: Theme.titleFontSize
                    font.bold: true
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.smallGap
                    anchors.rightMargin: Theme.smallGap
                    spacing: 0

                    IconButton {
                        objectName: "backBtn"
                        iconName: "menuArrow"
                        Accessible.name: qsTrId("sectionBack")
                        onClicked: frame.owner.onBack()
                    }
                    Item { Layout.fillWidth: true }
                    Row { id: extraButtons }
                    IconButton {
                        objectName: "nextBtn"
                        visible: frame.owner.hasNext
                        iconName: "rightArrow"
                        Accessible.name: qsTrId("sectionNext")
                        onClicked: frame.owner.onNext()
                    }
                }
                Divider {
                    anchors.bottom: parent.bottom
                    width: parent.width
                }
            }
        }
    }
}
