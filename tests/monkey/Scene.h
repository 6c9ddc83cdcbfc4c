#pragma once

#include "OrvoDistance.h"

#include <QQuickItem>

namespace brellix::test {

/// What the window shows at one moment. It is good until the next event is handled.
class Scene
{
public:
    /// Somewhere worth tapping.
    struct Target
    {
        QString name;
        QPoint position;
    };

    explicit Scene(OrvoDistance &application);

    /// The first visible item of this path; null when there is none.
    QQuickItem *find(const QString &path) const;
    /// The controls in sight, and the markers of the map.
    QList<Target> targets() const;
    /// The controls in sight within this item.
    QList<Target> controlsIn(const QQuickItem &around) const;
    /// What the open callouts and drop-downs draw.
    QList<QQuickItem *> popups() const;

    const GraphicsLayer &layer(const QString &id) const;

    OrvoDistance &app;
    DistanceEstView &home;
    /// The visible items, whether or not they are scrolled out of sight or covered.
    QList<QQuickItem *> items;

private:
    QList<Target> markers() const;
};

} // namespace brellix::test
