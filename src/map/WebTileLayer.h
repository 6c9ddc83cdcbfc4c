#pragma once

#include "map/TiledLayer.h"

#include <QJsonObject>
#include <QUrl>

class QNetworkAccessManager;

namespace brellix {

/// A basemap whose provider describes it in a JSON document and serves its tiles over HTTP.
class WebTileLayer : public TiledLayer
{
    Q_OBJECT

public:
    using TiledLayer::TiledLayer;

protected:
    virtual QUrl descriptionUrl() const = 0;
    virtual Description read(const QJsonObject &document) = 0;
    virtual QUrl tileUrl(TileId tile) const = 0;

    static bool isWebAddress(const QUrl &url);
    bool isSetUp() const override { return isWebAddress(descriptionUrl()); }

private:
    /// Receives the body, which is empty when the provider has no such thing, or none on a failure.
    using Receiver = std::function<void(const std::optional<QByteArray> &)>;

    void load(QObject *owner) final;
    void fetch(TileId tile, QObject *owner, TileCache::Deliver deliver) final;
    void get(const QUrl &url, QObject *owner, Receiver receive);

    QNetworkAccessManager *m_network = nullptr;
};

} // namespace brellix
