/*
 * Reuses one pick list for successive menus on the map, each bringing its own anchor and handler.
 */
#include "views/distance/InfoWindow.h"

namespace brellix {

InfoWindow::InfoWindow(MapModel &map) : m_map(map)
{
    connect(this, &Callout::closed, &map, &MapModel::hideInfoWindow);
    connect(this, &PickList::picked, this, [this](int row) {
        // The handler is taken out before it runs, because it may call show(), which stores the
        // next one in m_picked.
        if (const auto picked = std::exchange(m_picked, {}))
            picked(row);
    });
}

void InfoWindow::show(Menu menu)
{
    close();
    setObjectName(menu.name);
    setLabel(menu.title);
    setEntries(menu.rows);
    m_picked = std::move(menu.picked);
    m_map.showInfoWindow(menu.anchor);
    open();
}

} // namespace brellix
