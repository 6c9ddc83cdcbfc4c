import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

/// Draws a SpeedSpinner.
DropDownButton {
    id: control

    required property SpeedSpinner spinner

    component Wheel: Captioned {
        id: wheel

        required property SpinnerList list

        Layout.preferredWidth: Theme.dp(110)
        Layout.topMargin: Theme.smallGap
        horizontalAlignment: Text.AlignHCenter

        SpinnerWheel {
            Layout.fillWidth: true
            list: wheel.list
            Accessible.name: wheel.caption
        }
    }

    objectName: "speedSpinner"
    button: spinner

    RowLayout {
        spacing: Theme.smallGap

        Wheel {
            objectName: "wholeList"
            caption: qsTrId("speedWhole")
            list: control.spinner.wholeList
        }
        Wheel {
            objectName: "partList"
            caption: qsTrId("speedPart")
            list: control.spinner.partList
        }
    }
}
