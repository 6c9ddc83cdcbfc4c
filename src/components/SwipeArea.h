#pragma once

#include <QQuickItem>

#include <optional>

namespace brellix {

/// Notices a horizontal swipe, by finger or mouse, that begins on it or on any of its children.
/// The child on which a swipe began is not tapped; a vertical drag is left alone.
class SwipeArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SwipeArea(QQuickItem *parent = nullptr);

signals:
    /// -1 for a swipe towards the left, 1 for one towards the right.
    void swiped(int offset);

protected:
    bool childMouseEventFilter(QQuickItem *child, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override { follow(*event); }
    void mouseMoveEvent(QMouseEvent *event) override { follow(*event); }
    void touchEvent(QTouchEvent *event) override { follow(*event); }

private:
    /// True when the event completes a swipe.
    bool follow(QPointerEvent &event);

    /// Where the drag began, for as long as it may become a swipe.
    std::optional<QPointF> m_start;
};

} // namespace brellix
