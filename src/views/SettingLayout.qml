import QtQuick
import Orvo.Views

Item {
    id: root

    required property SettingView view
}
