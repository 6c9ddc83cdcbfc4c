/*
 * Adds three tile layers to a map and shows the one that the current choice calls for. The choice
 * comes from the stored record at start and from the callout later, and is stored only when
 * picked. Each switch, and each later load of a layer or of the map, hands the levels of the
 * current layer to the camera.
 */
#include "views/distance/Basemaps.h"

#include "data/Constant.h"
#include "data/LocalDataManager.h"
#include "map/BingTileLayer.h"
#include "map/LocalTileLayer.h"
#include "map/OnlineTileLayer.h"
#include "platform/Platform.h"

using namespace std::chrono_literals;

namespace brellix {
namespace {

constexpr auto LEVELS_DELAY = 1500ms;

std::optional<MapChoice> storedChoice()
{
    const QVariantMap record = LocalDataManager::getGlobalData(Constant::CURR_MAP_OBJ).toMap();
    // No record means that nothing was ever stored, which currentLayer() treats like the offline
    // map.
    if (record.isEmpty())
        return std::nullopt;
    return MapChoice{record["id"].toString(), record["label"].toString(), record["url"].toString()};
}

void store(const MapChoice &choice)
{
    LocalDataManager::saveGlobalData(
        Constant::CURR_MAP_OBJ,
        QVariantMap{{"id", choice.id}, {"label", choice.label}, {"url", choice.url}});
}

} // namespace

Basemaps::Basemaps(MapModel &map)
    : m_map(map),
      m_localLayer(map.addLayer<LocalTileLayer>("localLayer")),
      m_bingLayer(map.addLayer<BingTileLayer>("bingLayer")),
      m_onlineLayer(map.addLayer<OnlineTileLayer>("onlineLayer")),
      m_currMapObj(storedChoice())
{
    connect(&m_mapC, &MapCallout::picked, this,
            [this](int index) { choose(m_mapC.mapsList()[index]); });
    // Whichever layer has loaded, loadTileLods() reads the current one, so a hidden layer cannot
    // impose its levels.
    for (TiledLayer *layer : layers())
        connect(layer, &TiledLayer::loaded, this, &Basemaps::loadTileLods);
    connect(&map, &MapModel::loaded, this, &Basemaps::myMap_loadHandler);
    swicthMap();
}

void Basemaps::choose(const MapChoice &choice)
{
    // The address counts too: the one stored may date from before the service was set up.
    if (m_currMapObj && m_currMapObj->id == choice.id && m_currMapObj->url == choice.url)
        return;
    m_currMapObj = choice;
    swicthMap();
    store(choice);
}

void Basemaps::swicthMap()
{
    TiledLayer &current = currentLayer();
    // Only the online layer takes its address from the choice. The choice can be dereferenced here
    // because currentLayer() returns this layer only when one is set.
    if (&current == &m_onlineLayer)
        m_onlineLayer.setUrl(m_currMapObj->url);
    for (TiledLayer *layer : layers())
        layer->setVisible(layer == &current);
    m_map.reorderLayer(current.id(), 0);
    m_mapC.mark(m_currMapObj ? m_currMapObj->id : MapChoice::OFFLINE);
    loadTileLods();
}

void Basemaps::myMap_loadHandler()
{
    // The levels are handed over once more some time after the map has loaded. The current layer
    // is looked up when the timer fires, so a switch during the wait counts.
    Platform::clock().after(LEVELS_DELAY, this, [this] { loadTileLods(); });
}

void Basemaps::loadTileLods()
{
    m_map.camera().setLevels(currentLayer().levels());
}

TiledLayer &Basemaps::currentLayer() const
{
    if (!m_currMapObj || m_currMapObj->id == MapChoice::OFFLINE)
        return m_localLayer;
    // An id that is neither offline nor Bing goes to the online layer, which serves them all by
    // changing its address.
    return m_currMapObj->id == MapChoice::BING ? m_bingLayer : m_onlineLayer;
}

std::array<TiledLayer *, 3> Basemaps::layers() const
{
    return {&m_localLayer, &m_bingLayer, &m_onlineLayer};
}

} // namespace brellix
