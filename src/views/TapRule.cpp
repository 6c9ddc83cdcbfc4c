/*
 * Watches the pointer events of its child items without consuming them, and acts on taps one frame
 * later. A tap in a number field scrolls that field into view; any other tap closes the keypad and
 * then informs the section. The field is revealed again when its input changes or the scroller
 * shrinks.
 */
#include "views/TapRule.h"

#include "components/NumberInput.h"
#include "platform/Platform.h"
#include "skin/Theme.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace brellix {
namespace {

/// What a NumberField draws; none for any other item.
const NumberInput *inputOf(const QQuickItem *item)
{
    return item ? item->property("input").value<NumberInput *>() : nullptr;
}

} // namespace

TapRule::TapRule(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this Qt would not call `childMouseEventFilter`.
    setFiltersChildMouseEvents(true);
}

bool TapRule::childMouseEventFilter(QQuickItem *child, QEvent *event)
{
    if (!event->isPointerEvent())
        return false;
    const auto &pointer = *static_cast<QPointerEvent *>(event);
    const QEventPoint point = pointer.points().value(0);
    if (point.state() == QEventPoint::Pressed)
        m_press = point.scenePosition();
    if (!m_press)
        return false;

    const QPointF travel = point.scenePosition() - *m_press;
    const int slack = QGuiApplication::styleHints()->startDragDistance();
    // Only vertical travel ends a tap, and for good: with a drag distance of 10, moving 12 down
    // and back to 2 before the release is no tap, since the press is forgotten.
    if (std::abs(travel.y()) > slack) {
        m_press.reset();
    } else if (point.state() == QEventPoint::Released) {
        m_press.reset();
        apply(*child);
    }
    return false;
}

// The target has yet to see the release, and must not be moved from under it.
void TapRule::apply(const QQuickItem &target)
{
    // The event reaches the text input inside a number field, hence the look at its parent.
    if (inputOf(target.parentItem())) {
        Platform::clock().nextFrame(this, [this] { revealEditedField(); });
        return;
    }
    // `isText` is worked out now, because the target may be gone by the next frame.
    Platform::clock().nextFrame(this, [this, isText = target.inherits("QQuickTextInput")] {
        AppHost::current().hideNumberKeyboard();
        if (isText) {
            m_section->textFieldStep();
            return;
        }
        // Sends the device's keyboard away too.
        if (QQuickItem *field = focusedField())
            field->setFocus(false);
        m_section->outsideStep();
    });
}

void TapRule::revealEditedField()
{
    const QQuickItem *field = focusedField();
    const NumberInput *input = inputOf(field);
    if (!input)
        return;
    // This runs again on every tap and change, and a unique connection keeps the handlers from
    // piling up.
    connect(input, &NumberInput::change, this, &TapRule::revealEditedField, Qt::UniqueConnection);

    const double line = AppHost::current().defaultHeight() - Theme::dp(380);
    const double lowest = std::min(line, m_scroller->height()) - Theme::dp(70);
    // Measured from the top of the visible area. With `lowest` at 300, a field at 340 scrolls by
    // 40 and one at -20 by -20; anything between 0 and 300 stays put.
    const double top = field->mapToItem(m_scroller, {}).y();
    if (top > lowest)
        scrollBy(top - lowest);
    else if (top < 0)
        scrollBy(top);
}

void TapRule::scrollerResized()
{
    // `std::exchange` stores the new height and returns the old, so 600 to 400 reveals the field
    // and 400 to 600 does not.
    if (std::exchange(m_scrollerHeight, m_scroller->height()) > m_scroller->height())
        revealEditedField();
}

QQuickItem *TapRule::focusedField() const
{
    QQuickItem *item = window() ? window()->activeFocusItem() : nullptr;
    return item && m_scroller->isAncestorOf(item) ? item : nullptr;
}

void TapRule::scrollBy(double distance)
{
    const auto read = [this](const char *name) { return m_scroller->property(name).toDouble(); };
    const double first = read("originY") - read("topMargin");
    const double extent = read("topMargin") + read("contentHeight") + read("bottomMargin");
    // With origin 0, margins 10 and 20, content 500 and height 400, `contentY` may run from -10 to
    // 120. Content that fits makes both ends equal, so nothing scrolls away.
    const double last = first + std::max(extent - m_scroller->height(), 0.0);
    m_scroller->setProperty("contentY", std::clamp(read("contentY") + distance, first, last));
}

} // namespace brellix
