pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvo.Skin

/// The top tab bar. Its buttons are named "tab0", "tab1" and so on.
Rectangle {
    id: bar

    /// Each has an `icon`, an `enabled` flag and a `title`, which is spoken and never shown.
    required property var items
    required property int selectedIndex

    signal tapped(int index)

    implicitHeight: Theme.barHeight
    color: Theme.bar
    opacity: enabled ? 1 : Theme.disabledOpacity

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: bar.items.length

            T.Button {
                id: tab

                required property int index
                readonly property var item: bar.items[index]
                readonly property bool selected: index === bar.selectedIndex

                objectName: "tab" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: item.enabled
                opacity: item.enabled || selected ? 1 : Theme.disabledOpacity
                hoverEnabled: false
                Accessible.name: item.title
                onClicked: bar.tapped(index)

                background: MyButtonBarSkin {
                    control: tab
                    selected: tab.selected
                }
                Icon {
                    anchors.centerIn: parent
                    name: tab.item.icon
                    color: Theme.inverseInk
                }
            }
        }
    }
}
