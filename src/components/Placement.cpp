/*
 * Works throughout in the owner's coordinates, where 0 is the owner's top edge, so the window's
 * bounds are mapped there first.
 */
#include "components/Placement.h"

#include "skin/Theme.h"

#include <QQuickWindow>

namespace brellix {

QRectF Placement::beside(QQuickItem *owner, QSizeF size, double gap)
{
    if (!owner || !owner->window())
        return {};
    const double margin = Theme::dp(6);
    const QRectF window = owner->mapRectFromScene(QRectF({}, owner->window()->size()))
                              .adjusted(margin, margin, -margin, -margin);

    const double roomBelow = window.bottom() - owner->height() - gap;
    const double roomAbove = -window.top() - gap;
    // With a height of 300, 200 below and 250 above, it stands above and is cut to 250.
    const bool below = size.height() <= roomBelow || roomBelow >= roomAbove;
    const double height = std::min(size.height(), below ? roomBelow : roomAbove);

    const double centred = std::round((owner->width() - size.width()) / 2);
    // The outer max lets the left margin win when the pop-up is wider than the window.
    const double x = std::max(window.left(), std::min(centred, window.right() - size.width()));
    return {x, below ? owner->height() + gap : -gap - height, size.width(), height};
}

} // namespace brellix
