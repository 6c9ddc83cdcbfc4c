import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin

/// Every control on one page.
Rectangle {
    id: page

    required property MySoftNumberKeyboard keyboard
    required property NumberInput speed
    required property NumberInput charge
    required property MyAutoComboBox port
    required property PickList actions
    required property CalloutButton departure
    required property DateSpinner date

    color: Theme.page

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MyTabNavButtonBarSkin {
            Layout.fillWidth: true
            items: ["sideMenu", "mapView", "portView", "cargoView", "bunkerView", "reportView"]
                .map(icon => ({icon, title: icon, enabled: icon !== "reportView"}))
            selectedIndex: 2
        }
        ScrollArea {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Card {
                RowLayout {
                    spacing: Theme.gap

                    CaptionedFigure { caption: "Distance, nm"; text: "8,288.0" }
                    CaptionedFigure { caption: "海上天数"; text: "28.78" }
                    CaptionedFigure { caption: "TCE"; text: "1,129,340.20"; color: Theme.positive }
                }
                RowLayout {
                    spacing: Theme.gap

                    CaptionedNumber { objectName: "speed"; caption: "Speed, kn"; input: page.speed }
                    CaptionedNumber { caption: "Port charge"; input: page.charge }
                    Captioned {
                        Layout.preferredWidth: 160
                        caption: "Departure"

                        DropDownButton {
                            objectName: "departure"
                            Layout.fillWidth: true
                            button: page.departure

                            DateWheels { spinner: page.date }
                        }
                    }
                }
                RowLayout {
                    PortSearchBox {
                        objectName: "port"
                        Layout.fillWidth: true
                        iconName: "search"
                        box: page.port
                    }
                    PickButton {
                        objectName: "actions"
                        list: page.actions
                        iconName: "cmdIcons"
                        chromeColor: "transparent"
                    }
                }
            }
            Card {
                RowLayout {
                    spacing: Theme.gap

                    FlatButton { text: "Details"; trailingIconName: "rightArrow" }
                    PrimaryButton { text: qsTrId("alertLogIn") }
                    CalculateButton { text: "Calculate" }
                }
                RowLayout {
                    TickBox { text: qsTrId("keyHide"); checked: true }
                    TickBox { Layout.fillWidth: true }
                    LinkButton { text: qsTrId("alertSignUp") }
                }
                RowLayout {
                    ToggleSwitch {
                        id: language

                        objectName: "language"
                        indicator: LanguageToggleSwitchSkin { control: language }
                    }
                    ToggleSwitch {
                        id: adverts

                        checked: true
                        indicator: AdToggleSwitchSkin { control: adverts }
                    }
                    IconButton { round: true; iconName: "mapIcon" }
                    BusyRing {}
                }
                TextAreaBox {
                    objectName: "notes"
                    Layout.fillWidth: true
                    implicitHeight: Theme.dp(76)
                    placeholderText: qsTrId("numberRequired")
                }
                Grid {
                    columns: 12

                    Repeater {
                        model: [
                            "addIcons", "alert", "arrowdownIcons", "arrowupIcons", "bin3", "bug",
                            "check", "company", "cross", "cross2", "distance", "dropArrow", "est",
                            "load", "lock", "mail", "marqueeplusIcons", "menu", "menuArrow",
                            "menuIcons", "removeIcons", "route", "route1", "route2", "route3",
                            "setting", "setting_new", "spam", "sponer", "stiffyBtn",
                            "user", "video"
                        ]

                        Icon {
                            required property string modelData

                            name: modelData
                        }
                    }
                }
            }
        }
        NumberKeypad { Layout.fillWidth: true; keyboard: page.keyboard }
    }
    AlertLayer { anchors.fill: parent }
}
