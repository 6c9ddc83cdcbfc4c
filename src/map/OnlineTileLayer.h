#pragma once

#include "map/WebTileLayer.h"

namespace brellix {

/// The basemap of an online tiled map service. Without a whole web address it is not set up.
class OnlineTileLayer final : public WebTileLayer
{
    Q_OBJECT

public:
    using WebTileLayer::WebTileLayer;

    void setUrl(const QString &url);

private:
    QUrl descriptionUrl() const override;
    Description read(const QJsonObject &document) override;
    QUrl tileUrl(TileId tile) const override;

    QString m_url;
};

} // namespace brellix
