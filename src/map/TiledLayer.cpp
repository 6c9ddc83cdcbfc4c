/*
 * Loads a basemap's levels, keeps its tiles in a cache and paints the view from them. Starting the
 * layer and showing or hiding it lead to reload, which drops the cache, and with it the pending
 * requests, before it settles the status. Once load has ended in describe, prepare asks the cache
 * for tiles and paint draws what has arrived; both find the same cells through gridZoom and
 * cellsInView. A failure marks the layer unreachable and sets a delayed retry.
 */
#include "map/TiledLayer.h"

#include "platform/Platform.h"

#include <QPainter>
#include <QtMath>

using namespace std::chrono_literals;

namespace brellix {
namespace {

constexpr auto RETRY_DELAY = 10s;

struct Cell
{
    TileId tile;
    /// In whole pixels, so that no seam shows between neighbours.
    QRect box;
};

std::vector<Cell> cellsInView(const Viewport &viewport, int zoom)
{
    const int count = 1 << zoom;
    const double side = viewport.worldPixels() / count;
    const QPointF origin = viewport.toScreen({-WORLD_SIZE / 2, WORLD_SIZE / 2});
    const auto corner = [&](int column, int row) {
        return (origin + QPointF(column, row) * side).toPoint();
    };

    // The view in units of tiles, so that its edges round down to columns and rows.
    const QRectF view(-origin / side, viewport.size / side);
    std::vector<Cell> cells;
    for (int row = std::max(0, qFloor(view.top())); row < view.bottom() && row < count; ++row) {
        for (int column = qFloor(view.left()); column < view.right(); ++column) {
            // Columns wrap round the world, -1 of 4 becoming 3; rows do not. A QRect's second
            // corner is inclusive, hence the pixel less.
            cells.push_back({{zoom, (column % count + count) % count, row},
                             {corner(column, row), corner(column + 1, row + 1) - QPoint(1, 1)}});
        }
    }
    return cells;
}

/// Paints the cell from its own tile, or from its share of the nearest ancestor at hand.
void paintCell(QPainter &painter, const Cell &cell, const TileCache &cache)
{
    for (int steps = 0; steps <= cell.tile.zoom; ++steps) {
        const QImage *picture = cache.find(cell.tile.ancestor(steps));
        if (!picture)
            continue;
        const int shares = 1 << steps;
        const QSizeF share = QSizeF(picture->size()) / shares;
        // Column 5 taken from two zooms out is 5 % 4 = 1, the second quarter: from x = 64 in a
        // picture 256 wide.
        const QPointF topLeft(cell.tile.column % shares * share.width(),
                              cell.tile.row % shares * share.height());
        painter.drawImage(QRectF(cell.box), *picture, QRectF(topLeft, share));
        return;
    }
}

} // namespace

TiledLayer::TiledLayer(QString id) : MapLayer(std::move(id))
{
    connect(this, &MapLayer::visibleChanged, this, &TiledLayer::reload);
}

bool TiledLayer::isLoading() const
{
    return m_status == Status::Loading || (m_cache && m_cache->isLoading());
}

void TiledLayer::start()
{
    m_started = true;
    reload();
}

void TiledLayer::prepare(const Viewport &viewport)
{
    if (!m_cache || levels().isEmpty())
        return;
    const int zoom = gridZoom(viewport);
    // With the ancestors at hand there is always something to show, wherever the map moves next.
    std::set<TileId> wanted;
    for (const Cell &cell : cellsInView(viewport, zoom)) {
        for (const ZoomLevel &level : levels()) {
            // Levels deeper than the grid zoom are skipped. The set merges shared ancestors and
            // puts the coarsest first.
            if (const int steps = zoom - qRound(level.zoom()); steps >= 0)
                wanted.insert(cell.tile.ancestor(steps));
        }
    }
    m_cache->want(wanted);
}

void TiledLayer::paint(QPainter &painter, const Viewport &viewport) const
{
    if (!m_cache || levels().isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Cell &cell : cellsInView(viewport, gridZoom(viewport)))
        paintCell(painter, cell, *m_cache);
}

void TiledLayer::describe(Description description)
{
    // Stored first, since the signals below can make listeners read it.
    m_description = std::move(description);
    setReachable(!levels().isEmpty());
    if (!levels().isEmpty())
        emit loaded();
    emit changed();
}

void TiledLayer::setReachable(bool reachable)
{
    setStatus(reachable ? Status::Ready : Status::Unreachable);
    if (!reachable)
        retryLater();
}

void TiledLayer::reload()
{
    m_cache.reset();
    m_description = {};
    // The delay went with the cache; a flag left set would block later retries.
    m_retryDue = false;
    emit changed();
    if (!m_started || !isVisible())
        return setStatus(Status::Idle);
    if (!isSetUp())
        return setStatus(Status::NotSetUp);

    m_cache = std::make_unique<TileCache>(std::bind_front(&TiledLayer::fetch, this));
    connect(m_cache.get(), &TileCache::changed, this, &MapLayer::changed);
    // Set before load, so that an answer given at once is not overwritten.
    setStatus(Status::Loading);
    load(m_cache.get());
}

void TiledLayer::setStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        emit statusChanged();
}

void TiledLayer::retryLater()
{
    // Several tiles can fail together, and one delay serves them all.
    if (std::exchange(m_retryDue, true))
        return;
    Platform::clock().after(RETRY_DELAY, m_cache.get(), [this] {
        m_retryDue = false;
        // Without levels the description itself is still lacking. Otherwise the cache forgets its
        // failed tiles, and the next prepare asks again for those still wanted.
        if (levels().isEmpty())
            load(m_cache.get());
        else
            m_cache->retry();
    });
}

int TiledLayer::gridZoom(const Viewport &viewport) const
{
    // Until the map has taken this layer's levels it may stand far outside them. Tiles are never
    // shrunk to a fraction of their size, which would take thousands of them.
    const double zoom = tileZoom(viewport);
    // With levels from 10 up and a view at 3.4 this gives 4, for which prepare wants no tile.
    return std::min(qRound(nearestLevel(levels(), zoom).zoom()), std::max(0, qCeil(zoom)));
}

} // namespace brellix
