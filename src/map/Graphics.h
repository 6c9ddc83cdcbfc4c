#pragma once

#include "map/MapLayer.h"
#include "map/Symbols.h"

namespace brellix {

/// A symbol with its picture, which is rendered when first needed at a scale.
template <typename Symbol>
class Sprite
{
public:
    explicit Sprite(Symbol symbol) : m_symbol(std::move(symbol)) {}

    const Symbol &symbol() const { return m_symbol; }

    const QImage &picture(double scale) const
    {
        if (std::exchange(m_scale, scale) != scale)
            m_picture = render(m_symbol, scale);
        return m_picture;
    }

private:
    Symbol m_symbol;
    mutable double m_scale = 0;
    mutable QImage m_picture;
};

/// A point on a graphics layer. Every change to it is drawn.
class Marker
{
public:
    Marker(MapLayer &layer, MapPoint point, MarkerSymbols symbols, QString tooltip);

    MapPoint point() const { return m_point; }
    const QString &tooltip() const { return m_tooltip; }
    const QImage &picture(double scale) const { return m_sprite.picture(scale); }

    void setSymbols(MarkerSymbols symbols);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

private:
    MapLayer &m_layer;
    MapPoint m_point;
    Sprite<MarkerSymbols> m_sprite;
    QString m_tooltip;
    bool m_visible = true;
};

/// A text beside a point.
class Label
{
public:
    Label(MapPoint point, TextSymbol symbol) : m_point(point), m_sprite(std::move(symbol)) {}

    MapPoint point() const { return m_point; }
    const TextSymbol &symbol() const { return m_sprite.symbol(); }
    const QImage &picture(double scale) const { return m_sprite.picture(scale); }

private:
    MapPoint m_point;
    Sprite<TextSymbol> m_sprite;
};

} // namespace brellix
