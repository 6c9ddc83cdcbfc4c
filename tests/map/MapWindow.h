#pragma once

#include "map/MapModel.h"
#include "support/TestWindow.h"

namespace brellix::test {

/// A window that a MapView named "map" fills.
class MapWindow : public TestWindow
{
public:
    explicit MapWindow(MapModel &map, QSize size = {480, 800});

    /// The text of the note with this object name; empty while it is not shown.
    QString note(const QString &name) { return texts(name).value(0); }
    /// The next frame, with the tiles that are at hand.
    QImage picture() const { return window().grabWindow(); }
    /// The picture once every tile in view has arrived or failed.
    QImage settledPicture() const;

private:
    const MapModel &m_map;
};

} // namespace brellix::test
