import QtQuick
import Orvo.Views

Item {
    id: root

    required property DistanceEstView view
}
