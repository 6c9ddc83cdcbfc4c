/*
 * Builds the fixed choice of basemaps and marks the current one. Entries and choices share one
 * order, so a picked row is also an index into the choices.
 */
#include "views/distance/MapCallout.h"

#include "platform/Platform.h"

#include <algorithm>

namespace brellix {

MapCallout::MapCallout()
{
    const auto service = [](const char *path) {
        // "Ocean_Basemap" becomes the root, then "/Ocean_Basemap/MapServer".
        return Platform::settings().BASEMAP_SERVICE_ROOT + '/' + path + "/MapServer";
    };
    // The offline and Bing entries have no address, since Basemaps passes one only to the online
    // layer.
    m_mapsList = {
        {MapChoice::OFFLINE, "Offline Map (Max Level 7)", ""},
        {MapChoice::BING, "Bing Map (Max Level 20)", ""},
        {"ocean", "Ocean Map (Max Level 16)", service("Ocean_Basemap")},
        {"topo", "World Topo Map (Max Level 16)", service("World_Topo_Map")},
        {"street", "World Street Map (Max Level 16)", service("World_Street_Map")},
        {"gray", "World Light Gray Map (Max Level 16)", service("Canvas/World_Light_Gray_Base")},
    };

    QStringList labels;
    for (const MapChoice &choice : m_mapsList)
        labels.append(choice.label);
    setEntries(labels);
}

void MapCallout::mark(const QString &id)
{
    const auto choice = std::ranges::find(m_mapsList, id, &MapChoice::id);
    // "topo" is the fourth choice and gives 3; an unknown id gives -1, which marks none.
    setSelectedIndex(choice == m_mapsList.end() ? -1 : int(choice - m_mapsList.begin()));
}

} // namespace brellix
