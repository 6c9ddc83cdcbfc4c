import QtQuick
import Orvo.Application

/// Builds a layout of the window, which takes the application object, once it is due.
Loader {
    required property bool due
    required property string layout
    required property OrvoDistance app

    onDueChanged: if (due) setSource(layout, { "app": app })
}
