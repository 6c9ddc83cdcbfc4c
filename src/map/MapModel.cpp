/*
 * Owns the layers, lowest first, and passes on what happens in them and in the camera as the map's
 * own signals. The basemap is not stored: it is looked up on each use as the lowest visible tiled
 * layer, so order, visibility and status can each alter attribution and statusKey. Tiled layers
 * are started by initialise, or by adopt if they are added later.
 */
#include "map/MapModel.h"

#include "map/GraphicsLayer.h"

namespace brellix {

MapModel::MapModel(double scale, QObject *parent) : QObject(parent)
{
    m_camera.setScale(scale);
    connect(&m_camera, &Camera::changed, this, &MapModel::changed);
    // A camera change moves the anchor on the screen, so its position must be read again.
    connect(&m_camera, &Camera::changed, this, [this] {
        if (m_infoWindowShown)
            emit infoWindowChanged();
    });
}

void MapModel::reorderLayer(const QString &id, int position)
{
    const auto found = std::ranges::find(m_layers, id, &MapLayer::id);
    if (found == m_layers.end())
        return;
    // Taken out first, since erasing the slot would destroy the layer.
    std::unique_ptr<MapLayer> layer = std::move(*found);
    m_layers.erase(found);
    // The size is now one less: of three layers, position 9 becomes 2, the top.
    m_layers.insert(m_layers.begin() + std::clamp(position, 0, int(m_layers.size())),
                    std::move(layer));
    // The lowest visible tiled layer may now be another.
    emit basemapChanged();
    emit changed();
}

QList<MapLayer *> MapModel::visibleLayers() const
{
    QList<MapLayer *> layers;
    for (const auto &layer : m_layers) {
        if (layer->isVisible())
            layers.append(layer.get());
    }
    return layers;
}

void MapModel::initialise()
{
    if (std::exchange(m_loaded, true))
        return;
    for (TiledLayer *layer : findChildren<TiledLayer *>())
        layer->start();
    emit loaded();
}

bool MapModel::isLoadingTiles() const
{
    return basemap() && basemap()->isLoading();
}

QPointF MapModel::screenPosition(MapPoint point, std::optional<QPointF> target) const
{
    const Viewport &viewport = m_camera.viewport();
    return viewport.nearestCopy(point, target.value_or(viewport.rect().center()));
}

QString MapModel::tooltipAt(QPointF position) const
{
    QString topmost;
    // A later layer lies higher and overrides the text so far, so a marker with an empty tooltip
    // hides the one beneath it.
    for (const MapLayer *layer : visibleLayers()) {
        const auto *graphics = qobject_cast<const GraphicsLayer *>(layer);
        if (const Marker *marker =
                graphics ? graphics->markerAt(position, m_camera.viewport()) : nullptr)
            topmost = marker->tooltip();
    }
    return topmost;
}

void MapModel::showInfoWindow(MapPoint anchor)
{
    m_infoWindowAnchor = anchor;
    m_infoWindowShown = true;
    emit infoWindowChanged();
}

void MapModel::hideInfoWindow()
{
    if (std::exchange(m_infoWindowShown, false))
        emit infoWindowChanged();
}

QString MapModel::attribution() const
{
    return basemap() ? basemap()->attribution() : QString();
}

QString MapModel::statusKey() const
{
    switch (basemap() ? basemap()->status() : TiledLayer::Status::Idle) {
    case TiledLayer::Status::NotSetUp:
        return "mapNotSetUp";
    case TiledLayer::Status::Unreachable:
        return "mapUnreachable";
    default:
        return {};
    }
}

MapLayer &MapModel::adopt(std::unique_ptr<MapLayer> layer)
{
    MapLayer &added = *m_layers.emplace_back(std::move(layer));
    // Lets initialise find the layer with findChildren. The vector still owns it, and is destroyed
    // before the QObject base deletes its children.
    added.setParent(this);
    connect(&added, &MapLayer::changed, this, &MapModel::changed);
    if (auto *tiled = qobject_cast<TiledLayer *>(&added)) {
        connect(tiled, &TiledLayer::statusChanged, this, &MapModel::basemapChanged);
        // The pass in initialise is over, so a latecomer is started here.
        if (m_loaded)
            tiled->start();
    }
    return added;
}

const TiledLayer *MapModel::basemap() const
{
    for (const MapLayer *layer : visibleLayers()) {
        if (const auto *tiled = qobject_cast<const TiledLayer *>(layer))
            return tiled;
    }
    return nullptr;
}

} // namespace brellix
