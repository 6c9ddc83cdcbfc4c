import QtQuick
import QtQuick.Templates as T
import Orvo.Skin

/// The thin bar that shows that there is more to scroll to, and where.
T.ScrollIndicator {
    id: hint

    implicitWidth: Theme.dp(8)
    padding: Theme.dp(2)
    minimumSize: 0.08
    visible: size < 1

    contentItem: Rectangle {
        radius: width / 2
        color: hint.active ? Theme.muted : Theme.outline
    }
}
