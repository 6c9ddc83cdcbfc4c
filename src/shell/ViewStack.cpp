/*
 * Keeps one permanent view at the bottom and a list of shared views above it. Pushes and pops each
 * build a new list and pass it to change(), which swaps the lists and hands over the active state.
 * start() has to come first, since change() calls into the view being left.
 */
#include "shell/ViewStack.h"

#include <QPointer>

namespace brellix {

void ViewStack::start()
{
    m_firstView = new DistanceEstView(this);
    emit changed();
    m_firstView->setActive(true);
}

View *ViewStack::coveringView() const
{
    return m_above.isEmpty() ? nullptr : m_above.last().get();
}

View *ViewStack::activeView() const
{
    return m_above.isEmpty() ? m_firstView : coveringView();
}

void ViewStack::push(View *view)
{
    change(m_above + Views{adopt(view)});
}

void ViewStack::pushOverFirst(View *view)
{
    change({adopt(view)});
}

std::shared_ptr<View> ViewStack::adopt(View *view)
{
    view->setParent(this);
    connect(view, &View::popRequested, this, [this, view] {
        Views above = m_above;
        above.removeIf([view](const auto &other) { return other.get() == view; });
        change(above);
    });
    // A list may outlive the stack, which takes its children with it.
    return {view, [living = QPointer(view)](View *) {
                // The last reference may go while this view is still emitting popRequested, so the
                // deletion waits for the event loop.
                if (living)
                    living->deleteLater();
            }};
}

void ViewStack::change(Views above)
{
    const View *next = above.isEmpty() ? m_firstView : above.last().get();
    if (View *left = activeView(); left != next) {
        // The view hears that it is left while m_above still holds it. Removing a covered view
        // leaves the top one in place, so nothing is left then.
        left->aboutToLeave();
        left->setActive(false);
    }
    m_above = std::move(above);
    emit changed();
    activeView()->setActive(true);
}

} // namespace brellix
