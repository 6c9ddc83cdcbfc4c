import QtQuick

/// Each language is named in its own words, whichever is in use.
ToggleSwitchSkin {
    selectedLabel: "中文"
    unselectedLabel: "English"
}
