#pragma once

#include "map/MapModel.h"
#include "views/distance/MapCallout.h"

#include <array>

namespace brellix {

class OnlineTileLayer;

/// The three basemap layers of a map, of which the user's choice shows one. The choice is kept
/// from run to run.
class Basemaps : public QObject
{
    Q_OBJECT

public:
    explicit Basemaps(MapModel &map);

    MapCallout &mapC() { return m_mapC; }

private:
    void choose(const MapChoice &choice);
    void swicthMap();
    void myMap_loadHandler();
    void loadTileLods();
    TiledLayer &currentLayer() const;
    std::array<TiledLayer *, 3> layers() const;

    MapModel &m_map;
    TiledLayer &m_localLayer;
    TiledLayer &m_bingLayer;
    OnlineTileLayer &m_onlineLayer;
    MapCallout m_mapC;
    std::optional<MapChoice> m_currMapObj;
};

} // namespace brellix
