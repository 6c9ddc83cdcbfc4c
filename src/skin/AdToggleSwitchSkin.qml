import QtQuick

ToggleSwitchSkin {
    selectedLabel: "Open"
    unselectedLabel: "Close"
}
