/*
 * Finds items in a Qt Quick scene by object name and moves a scroller through its properties. A
 * path is walked one step at a time, and a step searches below whatever the step before it left,
 * starting from the root.
 */
#include "support/ItemSearch.h"

#include <algorithm>

namespace brellix::test {
namespace {

void collect(const QQuickItem &parent, const QString &name, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : parent.childItems()) {
        // A hidden item takes its whole subtree with it, so a visible child below it is not found
        // either.
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        collect(*child, name, found);
    }
}

std::pair<double, double> readingPosition(const QQuickItem *item)
{
    const QPointF corner = item->mapToScene({});
    return {corner.y(), corner.x()};
}

} // namespace

QList<QQuickItem *> itemsAt(QQuickItem &root, const QString &path)
{
    QList<QQuickItem *> items{&root};
    for (const QString &step : path.split('/')) {
        QList<QQuickItem *> found;
        for (const QQuickItem *parent : items)
            collect(*parent, step.section('[', 0, 0), found);
        std::ranges::stable_sort(found, {}, readingPosition);
        // For "row[2]" the name is "row", and "2]" loses its bracket, so mid(2, 1) keeps the third
        // match. An index past the end gives an empty list.
        items = step.endsWith(']') ? found.mid(step.section('[', 1).chopped(1).toInt(), 1) : found;
    }
    return items;
}

QQuickItem *scrollerOf(const QQuickItem &item)
{
    QQuickItem *around = item.parentItem();
    while (around && !around->inherits("QQuickFlickable"))
        around = around->parentItem();
    return around;
}

bool scrollBy(QQuickItem &scroller, double distance)
{
    const auto read = [&](const char *name) { return scroller.property(name).toDouble(); };
    const double before = read("contentY");
    const double first = read("originY") - read("topMargin");
    // With originY 0, no margins, contentHeight 1000 and height 400 this is 600, so 200 more from
    // 500 stops at 600. Content already at 650 stays there, since the bound is widened to
    // `before`.
    const double last =
        read("originY") + read("contentHeight") + read("bottomMargin") - scroller.height();
    // A spinner's rows go beyond these bounds, to reach its band.
    const double after = distance < 0 ? std::max(before + distance, std::min(first, before))
                                      : std::min(before + distance, std::max(last, before));
    scroller.setProperty("contentY", after);
    return read("contentY") != before;
}

} // namespace brellix::test
