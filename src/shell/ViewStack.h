#pragma once

#include "views/distance/DistanceEstView.h"

#include <memory>

namespace brellix {

/// The screens that lie on top of one another. The first is the distance screen, which stays.
class ViewStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stack belongs to the navigator.")
    Q_PROPERTY(brellix::View *firstView READ firstView NOTIFY changed)
    /// The active view, or null while that is the first.
    Q_PROPERTY(brellix::View *coveringView READ coveringView NOTIFY changed)

public:
    /// A screen is deleted, later, once it is off the stack and in no such list.
    using Views = QList<std::shared_ptr<View>>;

    using QObject::QObject;

    /// Creates and activates the first view.
    void start();

    DistanceEstView *firstView() const { return m_firstView; }
    View *coveringView() const;
    View *activeView() const;
    Views viewsAboveFirst() const { return m_above; }

    // These take over the view.
    void push(View *view);
    void pushOverFirst(View *view);

    void popToFirst() { change({}); }

signals:
    void changed();

private:
    std::shared_ptr<View> adopt(View *view);
    void change(Views above);

    DistanceEstView *m_firstView = nullptr;
    Views m_above;
};

} // namespace brellix
