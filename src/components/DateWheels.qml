import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// Draws a DateSpinner.
RowLayout {
    id: wheels

    required property DateSpinner spinner

    component Part: Captioned {
        id: part

        required property SpinnerList list
        readonly property alias text: wheel.text

        Layout.preferredWidth: Theme.dp(68)
        Layout.topMargin: Theme.smallGap
        horizontalAlignment: Text.AlignHCenter

        SpinnerWheel {
            id: wheel

            Layout.fillWidth: true
            Layout.fillHeight: true
            list: part.list
            Accessible.name: part.caption
        }
    }

    spacing: Theme.smallGap

    Part {
        objectName: "yearList"
        Layout.preferredWidth: Theme.dp(88)
        caption: qsTrId("dateYear")
        list: wheels.spinner.yearList
    }
    Part {
        objectName: "monthList"
        caption: qsTrId("dateMonth")
        list: wheels.spinner.monthList
    }
    Part {
        objectName: "dayList"
        caption: qsTrId("dateDay")
        list: wheels.spinner.dayList
    }
    Part {
        objectName: "hourList"
        Layout.leftMargin: Theme.margin
        caption: qsTrId("dateHour")
        list: wheels.spinner.hourList
    }
    Part {
        objectName: "minuteList"
        caption: qsTrId("dateMinute")
        list: wheels.spinner.minuteList
    }
}
