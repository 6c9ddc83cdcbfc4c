#pragma once

#include "map/MapCanvas.h"

#include <QQuickView>

namespace brellix::test {

/// A real window that a MapView fills.
class MapWindow : public QQuickView
{
public:
    explicit MapWindow(MapModel &map, QSize size = {480, 800});

    MapCanvas &view() const { return *static_cast<MapCanvas *>(rootObject()); }
    /// The text of the note with this object name; empty while it is not shown.
    QString note(const QString &name) const;
    /// The picture once every tile in view has arrived or failed.
    QImage settledPicture();
};

} // namespace brellix::test
