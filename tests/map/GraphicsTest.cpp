/*
 * Draws markers, lines and layers in a real window and reads single pixels of the grabbed frame,
 * so a change that is stored but not drawn fails. The map turns a place into a screen position,
 * and the picture gives the colour there; sea means that nothing is drawn. Label placing is plain
 * geometry and is tested without a window.
 */
#include "MapWindow.h"
#include "Places.h"
#include "map/GraphicsLayer.h"
#include "map/LabelPlacer.h"
#include "skin/Palette.h"
#include "support/TestPlatform.h"

namespace brellix::test {
namespace {

MarkerSymbols disc(QColor colour)
{
    return {{.size = 22, .colour = colour}};
}

class Graphics : public testing::Test
{
protected:
    QColor colourAt(QPointF position) { return window.picture().pixelColor(position.toPoint()); }
    QColor colourAt(MapPoint point) { return colourAt(map.screenPosition(point)); }

    TestPlatform platform;
    MapModel map;
    GraphicsLayer &layer = map.addLayer<GraphicsLayer>("lower");
    MapWindow window{map, {1000, 400}};
};

TEST_F(Graphics, ShowOnEveryCopyOfTheWorld)
{
    const MapPoint dateLine = MapPoint::fromDegrees(180, 30);
    layer.addLine({MapPoint::fromDegrees(120, 30), MapPoint::fromDegrees(240, 30)}, {Qt::red, 4});
    layer.addMarker(singapore, disc(Qt::blue));
    map.camera().move({}, {7777, 0}, -99);
    // The world cannot be smaller than the window is high, so it is 400 pixels wide here and the
    // 1000 pixels across show it two and a half times. The targets 250 and 650 lie one world apart
    // and thus stand for two neighbouring copies.
    ASSERT_NEAR(map.camera().viewport().worldPixels(), 400, 1e-6);

    for (const QPointF target : {QPointF(250, 0), QPointF(650, 0)}) {
        EXPECT_EQ(colourAt(map.screenPosition(singapore, target)), Qt::blue);
        EXPECT_EQ(colourAt(map.screenPosition(dateLine, target)), Qt::red);
    }
    EXPECT_EQ(colourAt(MapPoint::fromDegrees(0, 30)), Palette::sea);
}

TEST_F(Graphics, ALongLineWithAnUnsoundPointStillShowsAtTheDeepestLevel)
{
    layer.addLine({rotterdam, {qQNaN(), 0}, singapore}, {Qt::red, 4});
    const MapPoint halfway = layer.extent()->centre();
    map.camera().setLevels(standardLevels(1, 20));
    map.camera().zoomTo(halfway);
    // Zooming about the point's own position keeps it in view. At level 20 the ends of the line
    // lie some 74 million pixels apart, both far outside the window, yet the stretch between them
    // must still be drawn.
    map.camera().move(map.screenPosition(halfway), map.screenPosition(halfway), 99);

    EXPECT_EQ(colourAt(halfway), Qt::red);
}

TEST_F(Graphics, EveryChangeIsDrawn)
{
    map.camera().zoomTo(singapore);
    Marker &marker = layer.addMarker(singapore, disc(Qt::blue));
    EXPECT_EQ(colourAt(singapore), Qt::blue);

    marker.setSymbols(disc(Qt::blue) << MarkerSymbol{MarkerSymbol::Style::X, 20, {}, {Qt::red, 4}});
    EXPECT_EQ(colourAt(map.screenPosition(singapore) + QPointF(5, 5)), Qt::red);
    // The disc reaches 11 pixels from the centre. (5, 5) lies on an arm of the X, while (7, 0) is
    // about 5 pixels from the nearest arm, beyond half its width of 2, and so shows the disc
    // below.
    EXPECT_EQ(colourAt(map.screenPosition(singapore) + QPointF(7, 0)), Qt::blue);

    auto &upper = map.addLayer<GraphicsLayer>("upper");
    upper.addMarker(singapore, disc(Qt::green));
    EXPECT_EQ(colourAt(singapore), Qt::green);
    map.reorderLayer("upper", 0);
    EXPECT_EQ(colourAt(singapore), Qt::red);
    marker.setVisible(false);
    EXPECT_EQ(colourAt(singapore), Qt::green);
    upper.setVisible(false);
    EXPECT_EQ(colourAt(singapore), Palette::sea);
    marker.setVisible(true);
    EXPECT_EQ(colourAt(singapore), Qt::red);
    layer.clear();
    EXPECT_EQ(colourAt(singapore), Palette::sea);
}

TEST(Labels, StandAboveTheirPointsUnlessTheEdgeOrAnotherLabelIsInTheWay)
{
    const QRectF area(0, 130, 480, 500);
    const QSizeF size(150, 26);
    LabelPlacer placer(area);
    placer.avoidMarker({226, 486, 28, 28});
    // The centre is 25 above the point, so the label spans 462 to 488 and runs 2 pixels into the
    // marker that starts at 486. An overlap that small is allowed, between labels too.
    EXPECT_EQ(placer.place({240, 500}, size, 25).value().center(), QPointF(240, 475));

    QList<QRectF> boxes;
    for (const QPointF point : {QPointF(20, 300),
                                {470, 300},
                                {240, 135},
                                {240, 400},
                                {240, 400},
                                {240, 400},
                                {240, 400}}) {
        const QRectF box = placer.place(point, size, 25).value();
        EXPECT_TRUE(area.contains(box)) << boxes.size();
        for (const QRectF &earlier : boxes)
            EXPECT_FALSE(earlier.intersects(box.adjusted(2, 2, -2, -2))) << boxes.size();
        boxes.append(box);
    }
    // The placer remembers the boxes it has given out. Four labels found room around this point; a
    // fifth gets none rather than covering another.
    EXPECT_FALSE(placer.place({240, 400}, size, 25));
}

} // namespace
} // namespace brellix::test
