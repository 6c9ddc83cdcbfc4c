/*
 * Flips a layer's visibility and signals only on a real change.
 */
#include "map/MapLayer.h"

namespace brellix {

void MapLayer::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) == visible)
        return;
    emit visibleChanged();
    emit changed();
}

} // namespace brellix
