import QtQuick
import Orvo.Application
import Orvo.Components
import Orvo.Shell
import Orvo.Skin

/// The side menu, the screens and the keypad: all that lies under the splash.
Item {
    id: root

    required property OrvoDistance app
    readonly property bool menuOpen: app.navigator.slideMenu.open

    SideMenuPanel {
        id: slideMenu

        objectName: "slideMenu"
        width: Math.round(0.7 * root.width)
        height: mainGroup.height
        visible: root.menuOpen
        navigator: root.app.navigator
        signIn: root.app.signIn
    }
    MainGroup {
        id: mainGroup

        objectName: "mainGroup"
        x: root.menuOpen ? slideMenu.width : 0
        width: root.width
        height: root.height - (root.app.keypadHost.docked ? Theme.keypadHeight : 0)
        navigator: root.app.navigator
    }
    NumberKeypad {
        y: mainGroup.height
        width: root.width
        keyboard: root.app.keypadHost.numberKeyboard
    }
}
