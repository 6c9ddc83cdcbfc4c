import QtQuick
import QtQuick.Layouts
import Orvo.Components
import Orvo.Map
import Orvo.Skin
import Orvo.Views

/// The map with the bars and buttons of its three states.
ColumnLayout {
    id: root

    required property DistanceEstView view
    readonly property RouteMap routeMap: view.routeMap
    readonly property bool inRoute: view.currentState === DistanceEstView.Route
    readonly property bool inBug: view.currentState === DistanceEstView.Bug

    component Bar: Card {
        radius: 0
        horizontalPadding: Theme.margin
        verticalPadding: Theme.gap
    }

    spacing: 0

    Bar {
        VoyageBar {
            visible: !root.inRoute && !root.inBug
            view: root.view
        }
        RouteBar {
            visible: root.inRoute
            points: root.routeMap.routePoints
            onClosing: root.view.onClickRouteBtn()
        }
        FeedbackPanel {
            visible: root.inBug
            feedback: root.view.feedback
            textHeight: root.height * (DeviceKeyboard.shown ? 0.24 : 0.36)
        }
    }
    MapView {
        id: map

        objectName: "myMap"
        Layout.fillWidth: true
        Layout.fillHeight: true
        map: root.routeMap.myMap
        topInset: legend.visible ? legend.y + legend.height : 0
        rightInset: buttons.width + Theme.margin

        Column {
            id: buttons

            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.margin
            visible: !root.inBug
            spacing: Theme.gap

            IconButton {
                objectName: "RouteBtn"
                round: true
                iconName: "route"
                color: root.inRoute ? Theme.accent : Theme.ink
                Accessible.name: qsTrId("routeTitle")
                onClicked: root.view.onClickRouteBtn()
            }
            IconButton {
                objectName: "mapOptionBtn"
                round: true
                iconName: "mapIcon"
                Accessible.name: qsTrId("chooseMap")
                onClicked: root.routeMap.mapC.toggle()

                CalloutPopup {
                    callout: root.routeMap.mapC

                    PickRows {
                        objectName: "mapsList"
                        anchors.fill: parent
                        implicitWidth: Theme.dp(420)
                        labels: root.routeMap.mapC.labels
                        markedIndex: root.routeMap.mapC.selectedIndex
                        onPicked: index => root.routeMap.mapC.pick(index)
                    }
                }
            }
            IconButton {
                objectName: "bugBtn"
                round: true
                iconName: "bug"
                Accessible.name: qsTrId("bugTitle")
                onClicked: root.view.openBugPan()
            }
        }
        RouteLegend {
            id: legend

            x: Theme.margin
            y: Theme.margin
            visible: root.inRoute && root.routeMap.routePoints.isNoteShown
        }
        InfoWindowPopup {
            list: root.routeMap.infoWindow
            position: map.infoWindowPosition
        }
    }
    Bar {
        visible: root.routeMap.resultBar.isShown && !root.inBug

        ResultGroup { bar: root.routeMap.resultBar }
    }
}
