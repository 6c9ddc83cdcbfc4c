import QtQuick
import Orvo.Application
import Orvo.Components
import Orvo.Shell
import Orvo.Skin

Window {
    id: window

    required property OrvoDistance app
    readonly property bool menuOpen: app.navigator.slideMenu.open

    title: qsTrId("appName")
    color: Theme.card

    // Qt lets a hidden control keep the focus, and with it the keys.
    Connections {
        target: window.activeFocusItem

        function onVisibleChanged() { window.activeFocusItem.focus = window.activeFocusItem.visible }
    }
    SideMenuPanel {
        id: slideMenu

        objectName: "slideMenu"
        width: Math.round(0.7 * window.width)
        height: mainGroup.height
        visible: window.menuOpen
        navigator: window.app.navigator
        signIn: window.app.signIn
    }
    MainGroup {
        id: mainGroup

        objectName: "mainGroup"
        x: window.menuOpen ? slideMenu.width : 0
        width: window.width
        height: window.height - (window.app.keypadHost.docked ? Theme.keypadHeight : 0)
        navigator: window.app.navigator
        loadsViews: window.app.startup.splashDrawn
    }
    NumberKeypad {
        y: mainGroup.height
        width: window.width
        keyboard: window.app.keypadHost.numberKeyboard
    }
    Splash {
        objectName: "splashImg"
        anchors.fill: parent
        startup: window.app.startup
    }
    AdOverlay {
        objectName: "adGroup"
        anchors.fill: parent
        adverts: window.app.adverts
        overSplash: window.app.startup.splashShown
    }
    IntroductionPages {
        objectName: "introGroup"
        anchors.fill: parent
        introduction: window.app.startup.introduction
    }
    AlertLayer { anchors.fill: parent }
}
