#pragma once

#include "map/MapLayer.h"
#include "map/TileCache.h"
#include "map/ZoomLevel.h"

#include <memory>

namespace brellix {

/// A basemap. It loads each time it comes to be shown on an initialised map, and while it is hidden
/// it holds no tile and asks for nothing. Where a tile is lacking, a coarser one shows, scaled.
class TiledLayer : public MapLayer
{
    Q_OBJECT

public:
    enum class Status {
        Idle,
        Loading,
        Ready,
        NotSetUp,
        /// The source does not answer, or not as it should. It is tried again from time to time.
        Unreachable,
    };

    explicit TiledLayer(QString id);

    Status status() const { return m_status; }
    /// Empty until the layer has loaded, and while it is hidden.
    const ZoomLevels &levels() const { return m_description.levels; }
    const QString &attribution() const { return m_description.attribution; }
    /// True while the layer, or a tile that the last frame wanted, is on its way.
    bool isLoading() const;

    /// The map calls this when it is initialised.
    void start();

    void prepare(const Viewport &viewport) override;
    void paint(QPainter &painter, const Viewport &viewport) const override;

signals:
    void loaded();
    void statusChanged();

protected:
    struct Description
    {
        ZoomLevels levels;
        QString attribution;
    };

    virtual bool isSetUp() const = 0;
    /// Must end in `describe`, unless the owner is gone by then.
    virtual void load(QObject *owner) = 0;
    virtual void fetch(TileId tile, QObject *owner, TileCache::Deliver deliver) = 0;
    /// The zoom of the tiles that suit the view best.
    virtual double tileZoom(const Viewport &viewport) const { return viewport.zoom; }

    /// A description without levels says that the source could not be loaded.
    void describe(Description description);
    /// Tells whether the source answered a request for a tile.
    void setReachable(bool reachable);
    /// Forgets the source's levels and tiles, and loads again if the layer is shown.
    void reload();

private:
    void setStatus(Status status);
    void retryLater();
    int gridZoom(const Viewport &viewport) const;

    bool m_started = false;
    bool m_retryDue = false;
    Status m_status = Status::Idle;
    Description m_description;
    /// Exists while the layer is in use, and owns every request and delay of that time.
    std::unique_ptr<TileCache> m_cache;
};

} // namespace brellix
