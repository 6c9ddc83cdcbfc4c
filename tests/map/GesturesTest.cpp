/*
 * Sends mouse, wheel and touch events to a real map window and checks what they do to the camera,
 * the taps and the notes. Each test starts centred on Singapore at zoom 4. Events go in through
 * the window, and results are read from the MapModel behind it, whose tapped signal fills a list.
 * Zooming glides, so a zoom is read only after the window has settled.
 */
#include "MapWindow.h"
#include "Places.h"
#include "map/GraphicsLayer.h"
#include "support/TestPlatform.h"

#include <QTest>

namespace brellix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Gestures : public testing::Test
{
protected:
    Gestures()
    {
        map.camera().zoomTo(singapore);
        QObject::connect(&map, &MapModel::tapped, [this](QPointF at) { taps.append(at); });
    }

    const Viewport &viewport() const { return map.camera().viewport(); }
    double settledZoom()
    {
        window.settle();
        return viewport().zoom;
    }

    // The sequence sends its event when the temporary dies at the end of the statement, so one
    // statement is one touch event, however many fingers it chains. A new sequence knows nothing
    // of earlier ones, so a finger that stays down has to be named again.
    auto touch() { return QTest::touchEvent(screen, device.get()); }

    // The order of these members matters: the window refers to the map and must be built after it
    // and destroyed before it, and `screen` is taken from the finished window.
    TestPlatform platform;
    MapModel map;
    MapWindow window{map};
    QWindow *const screen = &window.window();
    const std::unique_ptr<QPointingDevice> device{QTest::createTouchDevice()};
    QList<QPointF> taps;
};

TEST_F(Gestures, ADragCarriesTheMapAndTheInfoWindowAlongAndIsNoTap)
{
    map.showInfoWindow(singapore);
    const QPointF before = map.screenPosition(singapore);

    QTest::mousePress(screen, Qt::LeftButton, {}, {100, 300});
    QTest::mouseMove(screen, {104, 302});
    QTest::mouseMove(screen, {160, 340});
    QTest::mouseRelease(screen, Qt::LeftButton, {}, {180, 350});

    // The shift is measured from the press to the release, 180 - 100 and 350 - 300, so the first
    // small move is not lost.
    EXPECT_THAT(window.property("map", "infoWindowPosition").toPointF(),
                IsAt(before + QPointF(80, 50)));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Gestures, AnUnsteadyClickOrTouchIsOneTapAndMovesNothing)
{
    const Viewport before = viewport();

    QTest::mousePress(screen, Qt::LeftButton, {}, {100, 300});
    QTest::mouseMove(screen, {103, 302});
    QTest::mouseRelease(screen, Qt::LeftButton, {}, {103, 302});
    touch().press(0, {300, 500});
    touch().release(0, {302, 500});

    EXPECT_THAT(taps, ElementsAre(QPointF(103, 302), QPointF(302, 500)));
    EXPECT_EQ(viewport(), before);
}

TEST_F(Gestures, WheelAndDoubleTapZoomAboutThePointer)
{
    const QPoint pointer(120, 200);
    const MapPoint under = viewport().toMap(pointer);

    // The second turn comes while the first is still gliding.
    for (int turn = 0; turn < 2; ++turn) {
        QWheelEvent wheel(pointer, screen->mapToGlobal(pointer), {}, {0, -120}, {}, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(screen, &wheel);
    }
    // A turn of -120 is half a zoom step. The second adds to the goal of the first, not to
    // wherever the glide has got to: 4 - 0.5 - 0.5 = 3.
    EXPECT_NEAR(settledZoom(), 3, 1e-9);
    QTest::mouseDClick(screen, Qt::LeftButton, {}, pointer);
    EXPECT_NEAR(settledZoom(), 4, 1e-9);

    EXPECT_THAT(map.screenPosition(under), IsAt(pointer));
    EXPECT_EQ(taps.size(), 1);
}

TEST_F(Gestures, APinchKeepsTheMapUnderBothFingersAndTheLastOneDragsOn)
{
    const MapPoint first = viewport().toMap({200, 400});
    const MapPoint second = viewport().toMap({280, 400});

    touch().press(0, {200, 400});
    touch().move(0, {200, 400}).press(1, {280, 400});
    touch().move(0, {100, 450}).move(1, {420, 450});
    // The fingers go from 80 to 320 pixels apart. Four times the distance is two doublings, so
    // zoom 4 becomes 6.
    EXPECT_NEAR(settledZoom(), 6, 1e-9);
    EXPECT_THAT(map.screenPosition(first), IsAt(QPointF(100, 450)));
    EXPECT_THAT(map.screenPosition(second), IsAt(QPointF(420, 450)));

    touch().release(0, {100, 450}).move(1, {420, 450});
    touch().move(1, {400, 300});
    touch().release(1, {400, 300});
    EXPECT_THAT(map.screenPosition(second), IsAt(QPointF(400, 300)));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Gestures, AMarkerShowsItsTooltipUnderTheMouseUnlessItIsHidden)
{
    Marker &marker = map.addLayer<GraphicsLayer>("ports").addMarker(
        singapore, {{.size = 22, .colour = Qt::blue}}, "Singapore,SG");
    const QPoint position = map.screenPosition(singapore).toPoint();

    QTest::mouseMove(screen, position);
    EXPECT_EQ(window.note("mapTooltip"), "Singapore,SG");
    marker.setVisible(false);
    // One pixel further is still well inside the symbol of 22, so only the hiding can take the
    // tooltip away.
    QTest::mouseMove(screen, position + QPoint(1, 0));
    EXPECT_EQ(window.note("mapTooltip"), "");
}

} // namespace
} // namespace brellix::test
