#pragma once

#include "map/WebTileLayer.h"

#include <QStringList>

namespace brellix {

/// Bing's tiles, by the settings `BING_METADATA_URL`, `BING_STYLE` and `BING_KEY`. Without a key it
/// is not set up.
class BingTileLayer final : public WebTileLayer
{
    Q_OBJECT

public:
    using WebTileLayer::WebTileLayer;

private:
    bool isSetUp() const override;
    QUrl descriptionUrl() const override;
    Description read(const QJsonObject &document) override;
    QUrl tileUrl(TileId tile) const override;

    QString m_imageUrl;
    QStringList m_subdomains;
};

} // namespace brellix
