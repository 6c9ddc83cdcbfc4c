#include "basemap/TilePicture.h"

#include "map/ZoomLevel.h"
#include "skin/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace brellix {
namespace {

// From open sea to inland. Sixteen are enough for a smooth coast, and they pack well.
constexpr int SHADES = 16;
constexpr QColor COAST = Palette::rgb(0xB3C3CC);

QRgb mix(QColor from, QColor to, double share)
{
    const auto channel = [&](int (QColor::*of)() const) {
        return qRound(std::lerp((from.*of)(), (to.*of)(), share));
    };
    return qRgb(channel(&QColor::red), channel(&QColor::green), channel(&QColor::blue));
}

/// A pixel that is half land is coast. The line is not stroked along the rings, because they also
/// run inland, where one piece of a continent meets the next.
QList<QRgb> colourTable()
{
    QList<QRgb> table;
    for (int shade = 0; shade < SHADES; ++shade) {
        const double land = double(shade) / (SHADES - 1);
        const QRgb ground = mix(Palette::sea, Palette::land, land);
        table.append(mix(ground, COAST, 4 * land * (1 - land)));
    }
    return table;
}

/// How much of each pixel is land, from 0 to 255.
QImage coverage(TileId tile, const Land &land)
{
    const QRectF area = areaOf(tile);
    const double scale = TILE_SIZE / area.width();
    const QTransform toPixels = QTransform::fromScale(scale, scale).translate(-area.x(), -area.y());

    // As one path, so that no seam shows between pieces.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF &ring : land)
        path.addPolygon(toPixels.map(ring));

    QImage picture(TILE_SIZE, TILE_SIZE, QImage::Format_Alpha8);
    picture.fill(0);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    return picture;
}

} // namespace

QImage paintTile(TileId tile, const Land &land)
{
    static const QList<QRgb> table = colourTable();
    const QImage covered = coverage(tile, land);

    QImage picture(TILE_SIZE, TILE_SIZE, QImage::Format_Indexed8);
    picture.setColorTable(table);
    constexpr int LAST = TILE_SIZE - 1;
    for (int y = 0; y <= LAST; ++y) {
        const uchar *above = covered.constScanLine(std::max(y - 1, 0));
        const uchar *row = covered.constScanLine(y);
        const uchar *below = covered.constScanLine(std::min(y + 1, LAST));
        uchar *shade = picture.scanLine(y);
        // A slight blur keeps the line even where the coast runs exactly between two pixels.
        for (int x = 0; x <= LAST; ++x) {
            const int around =
                above[x] + below[x] + row[std::max(x - 1, 0)] + row[std::min(x + 1, LAST)];
            shade[x] = uchar((around + 6 * row[x]) / 10 * SHADES / 256);
        }
    }
    return picture;
}

} // namespace brellix
