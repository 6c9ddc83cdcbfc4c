import QtQuick
import Orvo.Application
import Orvo.Components
import Orvo.Shell

/// The introduction and the message pop-ups, above the splash and the adverts.
Item {
    id: root

    required property OrvoDistance app

    IntroductionPages {
        objectName: "introGroup"
        anchors.fill: parent
        introduction: root.app.startup.introduction
    }
    AlertLayer { anchors.fill: parent }
}
