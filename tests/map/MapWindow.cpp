/*
 * Loads a MapView bound to the given map, sizes it, and grabs frames until one needs no more
 * tiles.
 */
#include "MapWindow.h"

#include "support/Wait.h"

#include <QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Orvo_MapPlugin)

namespace brellix::test {

MapWindow::MapWindow(MapModel &map, QSize size) : m_map(map)
{
    load("import Orvo.Map; MapView { objectName: 'map' }", {{"map", QVariant::fromValue(&map)}});
    window().resize(size);
    find("map")->setSize(size);
    settle();
}

QImage MapWindow::settledPicture() const
{
    QImage frame;
    // Only a frame tells which tiles are wanted.
    EXPECT_TRUE(waitUntil([&] {
        if (m_map.isLoadingTiles())
            return false;
        frame = picture();
        // Drawing may itself have asked for tiles, so the frame counts only if nothing is loading
        // afterwards either.
        return !m_map.isLoadingTiles();
    }));
    return frame;
}

} // namespace brellix::test
