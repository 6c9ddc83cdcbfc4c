#pragma once

#include <QQuickItem>

namespace brellix::test {

/// The visible items under `root` that a path of TestWindow names, in reading order.
QList<QQuickItem *> itemsAt(QQuickItem &root, const QString &path);

/// The nearest item around this one that scrolls, if any.
QQuickItem *scrollerOf(const QQuickItem &item);

/// Moves the scroller's content up by `distance`, or as far as it goes. False when it stood still.
bool scrollBy(QQuickItem &scroller, double distance);

} // namespace brellix::test
