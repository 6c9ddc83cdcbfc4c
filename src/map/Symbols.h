#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace brellix {

/// A colour 0xRRGGBB at an opacity from 0 to 1.
QColor translucent(QRgb rgb, double opacity);

struct LineSymbol
{
    QColor colour = translucent(0x000000, 0.5);
    double width = 1;

    bool operator==(const LineSymbol &) const = default;
};

/// Sizes are pixels at 240 dpi; the map scales them.
struct MarkerSymbol
{
    enum class Style { Circle, Cross, X };

    Style style = Style::Circle;
    double size = 0;
    QColor colour;
    /// A cross and an X are strokes as wide as their outline, which lies over their own colour.
    LineSymbol outline;

    bool operator==(const MarkerSymbol &) const = default;
};

/// Symbols on one point, the lowest first.
using MarkerSymbols = QList<MarkerSymbol>;

/// Plain text in the theme's font. Sizes are pixels at 240 dpi; the map scales them.
struct TextSymbol
{
    QString text;
    QColor colour;
    double size = 20;
    bool bold = false;
    /// How far the middle of the text stands from its point: above it, wherever there is room.
    double offset = 0;
};

/// The picture of a symbol, to be centred on its position.
QImage render(const MarkerSymbols &symbols, double scale);
QImage render(const TextSymbol &symbol, double scale);

} // namespace brellix
