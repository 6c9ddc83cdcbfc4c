import QtQuick
import Orvo.Components
import Orvo.Skin

/// A card of a RowScroller, with its share of the page around it.
Item {
    default property alias content: card.content

    width: parent?.width ?? 0
    height: card.height + Theme.margin

    Card {
        id: card

        x: Theme.margin
        y: Theme.dp(5)
        width: parent.width - 2 * x
    }
}
