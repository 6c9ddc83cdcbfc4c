#pragma once

#include "components/PickList.h"
#include "map/MapModel.h"

#include <functional>

namespace brellix {

/// The small menu at a marker of the map. Its `label` is its title, and its `objectName` names the
/// list that it shows. Drawn by InfoWindowPopup.
class InfoWindow : public PickList
{
public:
    struct Menu
    {
        QString name;
        MapPoint anchor;
        QString title;
        QStringList rows;
        /// Runs after the window has closed, and may show the next menu.
        std::function<void(int row)> picked;
    };

    explicit InfoWindow(MapModel &map);

    void show(Menu menu);

private:
    MapModel &m_map;
    std::function<void(int)> m_picked;
};

} // namespace brellix
