import QtQuick
import Orvo.Application
import Orvo.Shell
import Orvo.Skin

Window {
    id: window

    required property OrvoDistance app

    title: qsTrId("appName")
    color: Theme.card

    // Qt lets a hidden control keep the focus, and with it the keys.
    Connections {
        target: window.activeFocusItem

        function onVisibleChanged() { window.activeFocusItem.focus = window.activeFocusItem.visible }
    }
    // The first frame shows only the splash: what lies under and over it is built once that frame is
    // up, so that the window opens sooner. The advert fades in over the splash from then on.
    LaterLoader {
        anchors.fill: parent
        due: window.app.startup.splashDrawn
        layout: "Workspace.qml"
        app: window.app
    }
    Splash {
        objectName: "splashImg"
        anchors.fill: parent
        startup: window.app.startup
    }
    LaterLoader {
        anchors.fill: parent
        due: window.app.startup.splashDrawn
        layout: "TopLayers.qml"
        app: window.app
    }
}
