/*
 * Takes stock of the visible items once, at construction, and answers from that list which
 * controls and pop-ups there are and where a tap would hit them. Paths and map markers are looked
 * up at the time of asking instead. Both views agree only while no event has been handled in
 * between.
 */
#include "monkey/Scene.h"

#include "support/ItemSearch.h"

#include <QQuickWindow>

namespace brellix::test {
namespace {

// Lists an item before its children and siblings in their own order, which popups() keeps. The
// parent itself is left out, and so is all below a hidden child.
void collectVisible(const QQuickItem &parent, QList<QQuickItem *> &items)
{
    for (QQuickItem *child : parent.childItems()) {
        if (child->isVisible()) {
            items.append(child);
            collectVisible(*child, items);
        }
    }
}

bool isControl(const QQuickItem &item)
{
    // Matched by name because Qt keeps these classes private; inherits() accepts types derived
    // from them as well.
    const auto kinds = {"QQuickAbstractButton", "QQuickMouseArea", "QQuickTextEdit",
                        "QQuickTextInput"};
    return item.isEnabled()
           && std::ranges::any_of(kinds, [&](const char *kind) { return item.inherits(kind); });
}

/// In the window's coordinates; empty when it is all clipped away.
QRectF partInSight(const QQuickItem &item)
{
    // Starts from what lies within the window and cuts it down by each clipping ancestor: a row
    // from y = 700 to 800 in a list that ends at 750 keeps 700 to 750, and is tapped at 725.
    QRectF part = item.mapRectToScene({{}, item.size()}) & QRectF({}, item.window()->size());
    for (const QQuickItem *around = item.parentItem(); around; around = around->parentItem()) {
        if (around->clip())
            part &= around->mapRectToScene({{}, around->size()});
    }
    return part;
}

/// The name of the item, or of the nearest one around it that has a name.
QString nameOf(const QQuickItem *item)
{
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : "control";
}

} // namespace

// The application must have been launched, as the first view is dereferenced here.
Scene::Scene(OrvoDistance &application)
    : app(application), home(*application.navigator()->viewNav()->firstView())
{
    collectVisible(*app.window().contentItem(), items);
}

QQuickItem *Scene::find(const QString &path) const
{
    return itemsAt(*app.window().contentItem(), path).value(0);
}

QList<Scene::Target> Scene::targets() const
{
    return controlsIn(*app.window().contentItem()) + markers();
}

QList<Scene::Target> Scene::controlsIn(const QQuickItem &around) const
{
    QList<Target> controls;
    for (const QQuickItem *item : items) {
        // An item is not its own ancestor, so `around` itself is never among the results.
        if (!around.isAncestorOf(item) || !isControl(*item))
            continue;
        if (const QRectF part = partInSight(*item); !part.isEmpty())
            controls.append({nameOf(item), part.center().toPoint()});
    }
    return controls;
}

QList<QQuickItem *> Scene::popups() const
{
    QList<QQuickItem *> found = items;
    found.removeIf([](const QQuickItem *item) { return !item->inherits("QQuickPopupItem"); });
    return found;
}

// The id must be that of an existing layer, because the search result is dereferenced directly.
const GraphicsLayer &Scene::layer(const QString &id) const
{
    const auto layers = home.routeMap()->myMap()->findChildren<GraphicsLayer *>();
    return **std::ranges::find(layers, id, &MapLayer::id);
}

QList<Scene::Target> Scene::markers() const
{
    const QQuickItem *map = find("myMap");
    QList<Target> found;
    for (const QString id : {"portsLayer", "routeLayer"}) {
        // The map is tested first, so no layer is looked up while the map is hidden.
        if (!map || !layer(id).isVisible())
            continue;
        for (const Marker &marker : layer(id).markers()) {
            const QPointF position = home.routeMap()->myMap()->screenPosition(marker.point());
            // The position is in the map's own coordinates, which contains() expects; only the
            // target is converted to those of the window. All markers of a layer bear its id as
            // their name.
            if (marker.isVisible() && map->contains(position))
                found.append({id, map->mapToScene(position).toPoint()});
        }
    }
    return found;
}

} // namespace brellix::test
