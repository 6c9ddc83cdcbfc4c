import QtQuick
import QtQuick.Templates as T
import Orvo.Components
import Orvo.Skin

/// Draws a RowList, its `model`. Its delegates are RowCards, of which only those near the view
/// exist. What stands above or below the rows takes `headerItem` or `footerItem` as its parent.
ListView {
    objectName: "scroller"
    topMargin: Theme.dp(7)
    bottomMargin: Theme.dp(5)
    displayMarginBeginning: Theme.dp(900)
    displayMarginEnd: Theme.dp(900)
    cacheBuffer: 0
    currentIndex: -1
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    T.ScrollIndicator.vertical: ScrollHint {}

    header: Column { width: parent?.width ?? 0 }
    footer: Column { width: parent?.width ?? 0 }
}
