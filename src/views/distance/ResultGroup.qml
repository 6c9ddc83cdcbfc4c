import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a ResultBar.
RowLayout {
    id: group

    required property ResultBar bar

    objectName: "resultGroup"
    spacing: Theme.gap

    CaptionedFigure {
        objectName: "ttlDistanceLabel"
        Layout.leftMargin: Theme.smallGap
        caption: qsTrId("resultDistance")
        text: group.bar.ttlDistanceLabel
    }
    CaptionedFigure {
        objectName: "ttlDayLabel"
        caption: qsTrId("resultSeaDays")
        text: group.bar.ttlDayLabel
    }
    FlatButton {
        objectName: "detailBtn"
        Layout.preferredWidth: Theme.dp(130)
        text: qsTrId("resultDetails")
        trailingIconName: "rightArrow"
        onClicked: group.bar.goDistanceResult()
    }
}
