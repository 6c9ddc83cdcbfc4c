#include "MapWindow.h"

#include "support/Wait.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Orvo_MapPlugin)

namespace brellix::test {

MapWindow::MapWindow(MapModel &map, QSize size)
{
    engine()->addImportPath(":/qml");
    setResizeMode(SizeRootObjectToView);
    resize(size);
    auto *component = new QQmlComponent(engine(), this);
    component->setData("import Orvo.Map\nMapView {}", QUrl("qrc:/Test.qml"));
    EXPECT_TRUE(component->isReady()) << component->errorString().toStdString();
    setContent({}, component,
               component->createWithInitialProperties({{"map", QVariant::fromValue(&map)}}));
    show();
    EXPECT_TRUE(waitUntil([&] { return isExposed() && map.isLoaded(); }));
}

QString MapWindow::note(const QString &name) const
{
    const auto *item = view().findChild<QQuickItem *>(name);
    return item->isVisible() ? item->property("text").toString() : QString();
}

QImage MapWindow::settledPicture()
{
    QImage picture;
    // Only a frame tells which tiles are wanted.
    EXPECT_TRUE(waitUntil([&] {
        if (view().map()->isLoadingTiles())
            return false;
        picture = grabWindow();
        return !view().map()->isLoadingTiles();
    }));
    return picture;
}

} // namespace brellix::test
