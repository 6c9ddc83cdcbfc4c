#pragma once

#include "map/TileId.h"

#include <QCache>
#include <QImage>
#include <QSet>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <set>

namespace brellix {

/// The tiles of one source that were used last. It loads those that are wanted a few at a time,
/// and decodes them off the UI thread. A tile that is missing or damaged is not asked for again
/// until `retry`.
class TileCache : public QObject
{
    Q_OBJECT

public:
    /// Gives a tile's encoded picture, or nothing. It runs on a worker thread.
    using Reader = std::function<QByteArray()>;
    using Deliver = std::function<void(Reader)>;
    /// Must deliver once, at any time, unless the owner is gone by then.
    using Fetch = std::function<void(TileId, QObject *owner, Deliver)>;

    explicit TileCache(Fetch fetch);

    /// Replaces the tiles that wait to be loaded. The coarsest go first.
    void want(const std::set<TileId> &tiles);
    void retry();

    /// Null until the tile has arrived.
    const QImage *find(TileId tile) const;
    bool isLoading() const { return !m_underWay.isEmpty(); }

signals:
    void changed();

private:
    void loadNext();
    void store(TileId tile, const QImage &picture);

    Fetch m_fetch;
    /// A tile that failed has a null picture.
    QCache<TileId, QImage> m_pictures;
    std::deque<TileId> m_waiting;
    QSet<TileId> m_underWay;
    /// Last, so that its work has ended before anything else goes.
    QThreadPool m_decoders;
};

} // namespace brellix
