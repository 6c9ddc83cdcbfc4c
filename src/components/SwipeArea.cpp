/*
 * Follows one pointer from press to release, whether its events arrive directly or through the
 * children's filter, and reports a swipe once it has gone far enough sideways.
 */
#include "components/SwipeArea.h"

#include "skin/Theme.h"

namespace brellix {

SwipeArea::SwipeArea(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setFiltersChildMouseEvents(true);
}

bool SwipeArea::childMouseEventFilter(QQuickItem *, QEvent *event)
{
    return event->isPointerEvent() && follow(*static_cast<QPointerEvent *>(event));
}

bool SwipeArea::follow(QPointerEvent &event)
{
    if (event.pointCount() != 1 || event.isEndEvent()) {
        m_start.reset();
        return false;
    }
    const QEventPoint point = event.point(0);
    if (event.isBeginEvent())
        m_start = point.scenePosition();
    if (!m_start)
        return false;

    const QPointF travel = point.scenePosition() - *m_start;
    // A drag that strays this far up or down is given up until the next press.
    if (std::abs(travel.y()) > Theme::dp(40)) {
        m_start.reset();
        return false;
    }
    if (std::abs(travel.x()) < Theme::dp(80))
        return false;

    m_start.reset();
    // Takes the pointer from the pressed child, so the release is no click there.
    event.setExclusiveGrabber(point, this);
    emit swiped(travel.x() < 0 ? -1 : 1);
    return true;
}

} // namespace brellix
