import QtQuick
import QtQuick.Templates as T
import Orvo.Components
import Orvo.Skin

/// Draws a Callout beside its `parent`, the owner, inside the window. It is as large as its one
/// child asks; a child that may be cut short fills it and scrolls. A press anywhere but on it closes
/// it and reaches nothing underneath, not even the owner; so does the owner's going out of sight.
T.Popup {
    id: popup

    required property Callout callout
    readonly property bool ownerVisible: parent?.visible ?? false
    readonly property rect frame: callout.isOpen
        ? Placement.beside(parent, Qt.size(width, implicitHeight), Theme.callout.arrowHeight)
        : Qt.rect(0, 0, 0, 0)

    x: frame.x
    y: frame.y
    width: Math.min(implicitWidth, (parent?.Window.width ?? 0) - Theme.margin)
    height: frame.height
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentHeight + topPadding + bottomPadding
    padding: Theme.callout.frameThickness + Theme.smallGap
    visible: callout.isOpen
    modal: true
    dim: false
    closePolicy: T.Popup.CloseOnPressOutside
    onAboutToHide: callout.close()
    onOwnerVisibleChanged: if (!ownerVisible) callout.close()

    background: OrvoCalloutSkin {
        tipX: (popup.parent?.width ?? 0) / 2 - popup.frame.x
        pointsUp: popup.frame.y >= 0
    }
}
