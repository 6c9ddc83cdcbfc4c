pragma ComponentBehavior: Bound

import QtQuick
import Orvo.Views

/// Draws a SectionHost: the section that is shown, and nothing while the map is.
Item {
    id: stack

    required property SectionHost host

    Repeater {
        model: stack.host.count

        Loader {
            required property int index
            readonly property Section section: stack.host.created[index]

            anchors.fill: parent
            visible: section !== null && section === stack.host.shown
            onSectionChanged: setSource(section?.layout ?? "", { section: section })
        }
    }
}
