import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Skin
import Orvo.Views

Rectangle {
    id: root

    required property SettingView view

    component Setting: RowLayout {
        property alias name: label.text

        Layout.minimumHeight: Theme.rowHeight
        spacing: Theme.gap

        PlainLabel {
            id: label

            Layout.fillWidth: true
            Layout.minimumWidth: implicitWidth
        }
    }

    color: Theme.settingsPage

    ScrollArea {
        anchors.fill: parent

        Card {
            Setting {
                id: passages

                name: qsTrId("settingRoute")

                DropDownButton {
                    objectName: "Route"
                    Layout.preferredWidth: Theme.dp(190)
                    button: root.view.route
                    text: qsTrId("settingRouteChoose")
                    Accessible.name: passages.name

                    RouteListPanel {
                        objectName: "primaryRouteList"
                        anchors.fill: parent
                        list: root.view.primaryRouteList
                    }
                }
            }
            Divider {}
            Setting {
                name: qsTrId("settingSpeed")

                SpeedButton {
                    Layout.preferredWidth: Theme.dp(190)
                    spinner: root.view.speedSpinner
                }
            }
            Caption {
                Layout.fillWidth: true
                text: qsTrId("settingDefaultsNote")
            }
        }
        Card {
            Setting {
                id: language

                name: qsTrId("settingLanguage")

                ToggleSwitch {
                    id: langSwitch

                    objectName: "langSwitch"
                    checked: root.view.isChinese
                    indicator: LanguageToggleSwitchSkin { control: langSwitch }
                    Accessible.name: language.name
                    onToggled: root.view.lang_changeHandler(checked)
                }
            }
            Divider {}
            Setting {
                id: adverts

                name: qsTrId("settingAdverts")

                ToggleSwitch {
                    id: adSwitch

                    objectName: "adSwitch"
                    enabled: root.view.maySwitchAds
                    checked: root.view.showsAds
                    indicator: AdToggleSwitchSkin { control: adSwitch }
                    Accessible.name: adverts.name
                    onToggled: root.view.ad_changeHandler(checked)
                }
            }
        }
        Card {
            visible: root.view.username !== ""

            Setting {
                name: qsTrId("settingUser")

                PlainLabel {
                    objectName: "username"
                    Layout.fillWidth: true
                    text: root.view.username
                    font.bold: true
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
        Card {
            Setting {
                name: qsTrId("settingVersion")

                PlainLabel {
                    objectName: "currVersionBox"
                    text: root.view.version
                    color: Theme.muted
                }
            }
            FlatButton {
                objectName: "updateLabel"
                Layout.fillWidth: true
                enabled: root.view.canUpdate
                text: root.view.update
                color: enabled ? Theme.link : Theme.ink
                onClicked: root.view.onOpenUpdatePage()
            }
        }
    }
}
