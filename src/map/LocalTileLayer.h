#pragma once

#include "map/TiledLayer.h"

namespace brellix {

/// The basemap of an MBTiles package on the device. It has loaded as soon as it is shown.
class LocalTileLayer final : public TiledLayer
{
    Q_OBJECT

public:
    /// The package that ships with the application.
    static QString shippedPackage();

    explicit LocalTileLayer(QString id, QString packageFile = shippedPackage());

private:
    bool isSetUp() const override;
    void load(QObject *owner) override;
    void fetch(TileId tile, QObject *owner, TileCache::Deliver deliver) override;
    double tileZoom(const Viewport &viewport) const override;

    QString m_packageFile;
};

} // namespace brellix
