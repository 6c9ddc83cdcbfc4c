import QtQuick
import Orvo.Application
import Orvo.Components
import Orvo.Shell

/// The adverts, the introduction and the message pop-ups, above the splash.
Item {
    id: root

    required property OrvoDistance app

    AdOverlay {
        objectName: "adGroup"
        anchors.fill: parent
        adverts: root.app.adverts
        overSplash: root.app.startup.splashShown
    }
    IntroductionPages {
        objectName: "introGroup"
        anchors.fill: parent
        introduction: root.app.startup.introduction
    }
    AlertLayer { anchors.fill: parent }
}
