/*
 * Renders marker and text symbols into transparent pictures at the map's scale. Markers are drawn
 * in unscaled units around the picture's centre and the painter scales them, while text is laid
 * out in pixels already scaled. Each picture is sized to leave room for the strokes as well as the
 * shape.
 */
#include "map/Symbols.h"

#include "skin/Theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace brellix {
namespace {

constexpr double HALO_WIDTH = 2;

QImage blankPicture(QSizeF size)
{
    QImage picture(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    picture.fill(Qt::transparent);
    return picture;
}

void draw(QPainter &painter, const MarkerSymbol &symbol)
{
    const double radius = symbol.size / 2;
    const QPen outline(symbol.outline.colour, symbol.outline.width, Qt::SolidLine, Qt::FlatCap);
    if (symbol.style == MarkerSymbol::Style::Circle) {
        painter.setPen(outline);
        painter.setBrush(symbol.colour);
        painter.drawEllipse(QPointF(), radius, radius);
        return;
    }

    QPainterPath cross;
    cross.addPolygon(QList<QPointF>{{-radius, 0}, {radius, 0}});
    cross.addPolygon(QList<QPointF>{{0, -radius}, {0, radius}});
    if (symbol.style == MarkerSymbol::Style::X)
        cross = QTransform().rotate(45).map(cross);
    // Both strokes have the outline's width, so the symbol's own colour shows through a
    // translucent outline.
    painter.strokePath(cross, QPen(symbol.colour, outline.widthF(), Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(cross, outline);
}

} // namespace

QColor translucent(QRgb rgb, double opacity)
{
    QColor colour(rgb);
    colour.setAlphaF(float(opacity));
    return colour;
}

QImage render(const MarkerSymbols &symbols, double scale)
{
    // An empty list still gives a picture, blank but not null.
    double side = 1;
    // Half an outline sticks out on each side, and a spare pixel there takes the smoothed edge:
    // size 10 with outline 2 at scale 1.5 gives 20.
    for (const MarkerSymbol &symbol : symbols)
        side = std::max(side, (symbol.size + symbol.outline.width) * scale + 2);

    QImage picture = blankPicture({side, side});
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // In floating point, as QRect's own centre is rounded to a whole pixel.
    painter.translate(QRectF(picture.rect()).center());
    painter.scale(scale, scale);
    for (const MarkerSymbol &symbol : symbols)
        draw(painter, symbol);
    return picture;
}

QImage render(const TextSymbol &symbol, double scale)
{
    QFont font(Theme().fontFamily);
    font.setPixelSize(qRound(symbol.size * scale));
    font.setBold(symbol.bold);
    const QFontMetricsF metrics(font);
    const double halo = HALO_WIDTH * scale;

    QPainterPath letters;
    letters.addText(halo, metrics.ascent() + halo / 2, font, symbol.text);

    QImage picture =
        blankPicture({metrics.horizontalAdvance(symbol.text) + 2 * halo, metrics.height() + halo});
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the stroke falls inside the letters, where the fill covers it, so the visible rim is
    // one halo wide.
    painter.strokePath(letters, QPen(translucent(0xFFFFFF, 0.85), 2 * halo, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, symbol.colour);
    return picture;
}

} // namespace brellix
