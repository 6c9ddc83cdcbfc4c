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
    bool reachesZoom(double zoom) const
    {
        return waitUntil([&] { return std::abs(viewport().zoom - zoom) < 1e-9; });
    }

    auto touch() { return QTest::touchEvent(&window, screen.get()); }

    TestPlatform platform;
    MapModel map;
    MapWindow window{map};
    const std::unique_ptr<QPointingDevice> screen{QTest::createTouchDevice()};
    QList<QPointF> taps;
};

TEST_F(Gestures, ADragCarriesTheMapAndTheInfoWindowAlongAndIsNoTap)
{
    map.showInfoWindow(singapore);
    const QPointF before = map.screenPosition(singapore);

    QTest::mousePress(&window, Qt::LeftButton, {}, {100, 300});
    QTest::mouseMove(&window, {104, 302});
    QTest::mouseMove(&window, {160, 340});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {180, 350});

    EXPECT_THAT(window.view().property("infoWindowPosition").toPointF(),
                IsAt(before + QPointF(80, 50)));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(Gestures, AnUnsteadyClickOrTouchIsOneTapAndMovesNothing)
{
    const Viewport before = viewport();

    QTest::mousePress(&window, Qt::LeftButton, {}, {100, 300});
    QTest::mouseMove(&window, {103, 302});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {103, 302});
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
        QWheelEvent wheel(pointer, window.mapToGlobal(pointer), {}, {0, -120}, {}, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
    }
    ASSERT_TRUE(reachesZoom(3));
    QTest::mouseDClick(&window, Qt::LeftButton, {}, pointer);
    ASSERT_TRUE(reachesZoom(4));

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
    ASSERT_TRUE(reachesZoom(6));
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

    QTest::mouseMove(&window, position);
    EXPECT_EQ(window.note("mapTooltip"), "Singapore,SG");
    marker.setVisible(false);
    QTest::mouseMove(&window, position + QPoint(1, 0));
    EXPECT_EQ(window.note("mapTooltip"), "");
}

} // namespace
} // namespace brellix::test
