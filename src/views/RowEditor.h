#pragma once

#include "components/PickList.h"

#include <functional>

namespace brellix {

/// Edits whichever row of a list stands at one position. Drawn by a RowCard.
class RowEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its list owns it.")
    Q_PROPERTY(brellix::PickList *actionCallout MEMBER actionCallout CONSTANT)

public:
    /// What the row's menu does, and the texts in which one kind of row differs from another.
    struct Menu
    {
        const char *insertKey;
        const char *appendKey;
        std::function<void()> remove, insert, append, moveUp, moveDown;
    };

    /// Numbers the row and shows it.
    virtual void updateView() = 0;

    PickList *const actionCallout = new PickList(this);

protected:
    RowEditor(int index, const Menu &menu);

    int index() const { return m_index; }

private:
    int m_index;
};

} // namespace brellix
