#include "map/TileCache.h"

#include <QBuffer>
#include <QImageReader>

namespace brellix {
namespace {

constexpr int MOST_UNDER_WAY = 6;
// In tiles of a quarter of a megabyte. Beyond what a frame wants, there is room for the tiles that
// a small move back would want again.
constexpr qsizetype LEAST_CAPACITY = 16;
constexpr qsizetype SPARE_TILES = 8;
constexpr int LARGEST_SIDE = 512;

QImage decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (bytes.isEmpty() || reader.size().width() > LARGEST_SIDE
        || reader.size().height() > LARGEST_SIDE)
        return {};
    const QImage picture = reader.read();
    // The two formats that a painter scales fastest.
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

} // namespace

TileCache::TileCache(Fetch fetch) : m_fetch(std::move(fetch)), m_pictures(LEAST_CAPACITY)
{
    m_decoders.setMaxThreadCount(2);
}

void TileCache::want(const std::set<TileId> &tiles)
{
    m_waiting.clear();
    for (const TileId tile : tiles) {
        // Looking a tile up also makes it the last to be dropped.
        if (!m_pictures.object(tile) && !m_underWay.contains(tile))
            m_waiting.push_back(tile);
    }
    // So what is dropped is only what is no longer wanted.
    m_pictures.setMaxCost(std::max(LEAST_CAPACITY, qsizetype(tiles.size()) + SPARE_TILES));
    loadNext();
}

void TileCache::retry()
{
    for (const TileId tile : m_pictures.keys()) {
        if (!find(tile))
            m_pictures.remove(tile);
    }
    emit changed();
}

const QImage *TileCache::find(TileId tile) const
{
    const QImage *picture = m_pictures.object(tile);
    return picture && !picture->isNull() ? picture : nullptr;
}

void TileCache::loadNext()
{
    while (!m_waiting.empty() && m_underWay.size() < MOST_UNDER_WAY) {
        const TileId tile = m_waiting.front();
        m_waiting.pop_front();
        m_underWay.insert(tile);
        m_fetch(tile, this, [this, tile](const Reader &read) {
            m_decoders.start([this, tile, read] {
                QMetaObject::invokeMethod(
                    this, [this, tile, picture = decode(read())] { store(tile, picture); });
            });
        });
    }
}

void TileCache::store(TileId tile, const QImage &picture)
{
    m_underWay.remove(tile);
    m_pictures.insert(tile, new QImage(picture));
    loadNext();
    emit changed();
}

} // namespace brellix
