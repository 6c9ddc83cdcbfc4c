/*
 * Fills in an address template from Bing's metadata for each tile. descriptionUrl() names the
 * metadata document, and read() keeps its template and subdomains. tileUrl() depends on both, so
 * it gives no usable address before read() has found them.
 */
#include "map/BingTileLayer.h"

#include "platform/Platform.h"

#include <QJsonArray>

namespace brellix {
namespace {

/// One digit to a zoom, each naming a quarter of the tile before it.
QString quadkey(TileId tile)
{
    // At zoom 3, column 5 and row 2 pass through (1, 0), (2, 1) and (5, 2), which gives "121".
    QString key;
    for (int steps = tile.zoom - 1; steps >= 0; --steps) {
        const TileId quarter = tile.ancestor(steps);
        key += QString::number(quarter.column % 2 + quarter.row % 2 * 2);
    }
    return key;
}

} // namespace

bool BingTileLayer::isSetUp() const
{
    return !Platform::settings().BING_KEY.isEmpty() && WebTileLayer::isSetUp();
}

QUrl BingTileLayer::descriptionUrl() const
{
    const Settings &settings = Platform::settings();
    QUrl url(settings.BING_METADATA_URL + '/' + QUrl::toPercentEncoding(settings.BING_STYLE));
    url.setQuery("uriScheme=" + url.scheme()
                 + "&key=" + QUrl::toPercentEncoding(settings.BING_KEY));
    return url;
}

TiledLayer::Description BingTileLayer::read(const QJsonObject &document)
{
    const QJsonValue resource = document["resourceSets"][0]["resources"][0];
    m_imageUrl = resource["imageUrl"].toString();
    m_subdomains = resource["imageUrlSubdomains"].toVariant().toStringList();
    // A missing field reads as empty, so a document without a template ends here. tileUrl() reads
    // the members, which must therefore be set first.
    if (!isWebAddress(tileUrl({})))
        return {};
    // Zoom 0 has no quadkey.
    return {standardLevels(std::max(1, resource["zoomMin"].toInt()), resource["zoomMax"].toInt()),
            document["copyright"].toString("Bing")};
}

QUrl BingTileLayer::tileUrl(TileId tile) const
{
    // With four subdomains, column 5 and row 2 take index 3. The lower bound of 1 keeps an empty
    // list from dividing by zero.
    const qsizetype turn = (tile.column + tile.row) % std::max<qsizetype>(1, m_subdomains.size());
    return QString(m_imageUrl)
        .replace("{subdomain}", m_subdomains.value(turn))
        .replace("{quadkey}", quadkey(tile))
        .replace("{culture}", "en-US");
}

} // namespace brellix
