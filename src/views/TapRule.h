#pragma once

#include "views/Section.h"

#include <QQuickItem>

#include <optional>

namespace brellix {

/// What a tap on any of its children means for the keypad. A tapped number field is scrolled to
/// where the keypad does not cover it; any other tap closes the keypad and runs a step of the
/// section.
class TapRule : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brellix::Section *section MEMBER m_section REQUIRED)
    Q_PROPERTY(QQuickItem *scroller MEMBER m_scroller REQUIRED)

public:
    explicit TapRule(QQuickItem *parent = nullptr);

    /// Scrolls to the number field that has the focus, if it is one of the scroller's, and back to
    /// it at each key.
    Q_INVOKABLE void revealEditedField();
    /// The keypad may take its room after the tap.
    Q_INVOKABLE void scrollerResized();

protected:
    bool childMouseEventFilter(QQuickItem *child, QEvent *event) override;

private:
    void apply(const QQuickItem &target);
    QQuickItem *focusedField() const;
    void scrollBy(double distance);

    Section *m_section = nullptr;
    /// A Flickable.
    QQuickItem *m_scroller = nullptr;
    double m_scrollerHeight = 0;
    /// Where the press was, for as long as it may become a tap.
    std::optional<QPointF> m_press;
};

} // namespace brellix
