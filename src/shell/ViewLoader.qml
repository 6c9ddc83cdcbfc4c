import QtQuick
import Orvo.Views

/// Shows the layout of a screen, or nothing for none.
Loader {
    required property View view

    onViewChanged: setSource(view ? view.layout : "", { "view": view })
}
