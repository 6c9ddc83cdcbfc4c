#pragma once

#include "map/Camera.h"
#include "map/TiledLayer.h"

#include <QtQml/qqmlregistration.h>

namespace brellix {

/// A Web Mercator map: its camera, its layers and the anchor of its info window. It works the same
/// whether or not a MapView shows it.
class MapModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its map.")
    Q_PROPERTY(QString attribution READ attribution NOTIFY basemapChanged)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY basemapChanged)
    Q_PROPERTY(QPointF infoWindowPosition READ infoWindowPosition NOTIFY infoWindowChanged)

public:
    /// `scale` is the number of device pixels to a pixel at 240 dpi.
    explicit MapModel(double scale = 1, QObject *parent = nullptr);

    Camera &camera() { return m_camera; }
    const Camera &camera() const { return m_camera; }

    /// Makes a layer, shown, on top of the others. It lives as long as the map.
    template <typename Layer, typename... Arguments>
    Layer &addLayer(Arguments &&...arguments)
    {
        auto layer = std::make_unique<Layer>(std::forward<Arguments>(arguments)...);
        return static_cast<Layer &>(adopt(std::move(layer)));
    }
    /// Position 0 is the bottom.
    void reorderLayer(const QString &id, int position);
    /// From the bottom up.
    QList<MapLayer *> visibleLayers() const;

    /// Starts the basemaps and gives the notice `loaded`, once. A view does so when it is drawn.
    void initialise();
    /// True while the basemap, or a tile that the last frame wanted, is on its way.
    bool isLoadingTiles() const;

    /// The point's position in the view, on the copy of the world nearest to `target` (a tap, say),
    /// or else to the middle of the view.
    QPointF screenPosition(MapPoint point, std::optional<QPointF> target = std::nullopt) const;
    QString tooltipAt(QPointF position) const;

    void showInfoWindow(MapPoint anchor);
    void hideInfoWindow();
    /// Where the anchor is in the view, or would be if the view reached that far.
    QPointF infoWindowPosition() const { return screenPosition(m_infoWindowAnchor); }

    QString attribution() const;
    /// The key of the text that says what is wrong with the basemap; empty when nothing is.
    QString statusKey() const;

signals:
    void loaded();
    void tapped(QPointF position);
    void basemapChanged();
    void infoWindowChanged();
    /// The map needs drawing again.
    void changed();

private:
    MapLayer &adopt(std::unique_ptr<MapLayer> layer);
    const TiledLayer *basemap() const;

    Camera m_camera;
    std::vector<std::unique_ptr<MapLayer>> m_layers;
    bool m_loaded = false;
    bool m_infoWindowShown = false;
    MapPoint m_infoWindowAnchor;
};

} // namespace brellix
