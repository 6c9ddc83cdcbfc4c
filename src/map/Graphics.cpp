/*
 * Changes a marker's look and has its layer announce it, so that the map is drawn again.
 */
#include "map/Graphics.h"

namespace brellix {

Marker::Marker(MapLayer &layer, MapPoint point, MarkerSymbols symbols, QString tooltip)
    : m_layer(layer), m_point(point), m_sprite(std::move(symbols)), m_tooltip(std::move(tooltip))
{}

void Marker::setSymbols(MarkerSymbols symbols)
{
    // A new sprite has no picture yet; the next picture() renders it.
    m_sprite = Sprite(std::move(symbols));
    emit m_layer.changed();
}

void Marker::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible)
        emit m_layer.changed();
}

} // namespace brellix
