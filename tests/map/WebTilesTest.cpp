/*
 * Runs the tile layers against a local server and judges them by the colour of one pixel, the one
 * at Los Angeles. As each tile has its own colour, that pixel tells which tile was drawn there, or
 * that a parent stands in for it. Status and attribution are read from the notes in the window.
 * Timeouts and retries follow the platform's clock, which the tests advance by hand, while the
 * answers themselves still take real time and are waited for.
 */
#include "MapWindow.h"
#include "Places.h"
#include "TileServer.h"
#include "map/BingTileLayer.h"
#include "map/GraphicsLayer.h"
#include "map/OnlineTileLayer.h"
#include "platform/Texts.h"
#include "support/TestPlatform.h"

#include <QTcpServer>

using namespace std::chrono_literals;

namespace brellix::test {
namespace {

using Status = TiledLayer::Status;

// The tiles that hold Los Angeles.
constexpr TileId tileAtZoom4{4, 2, 6};
// This is a child of the tile above: 5 / 2 = 2 and 12 / 2 = 6 in whole numbers. That is why the
// one can stand in for the other.
constexpr TileId tileAtZoom5{5, 5, 12};

class WebTiles : public testing::Test
{
protected:
    WebTiles()
    {
        Texts::setLocale(Texts::ENGLISH);
        map.camera().zoomTo(losAngeles);
    }

    OnlineTileLayer &addService(const QString &url)
    {
        auto &layer = map.addLayer<OnlineTileLayer>("online");
        layer.setUrl(url);
        return layer;
    }
    // With the same position twice there is no drag, and Los Angeles stays on the pixel that is
    // read.
    void zoomBy(double steps) { map.camera().move(position(), position(), steps); }
    QPoint position() const { return map.screenPosition(losAngeles).toPoint(); }
    QColor settledColour() { return window.settledPicture().pixelColor(position()); }

    TileServer server;
    TestPlatform platform;
    MapModel map;
    MapWindow window{map};
};

TEST_F(WebTiles, AServiceGivesItsOwnLevelsTilesAndAttribution)
{
    auto &layer = addService(server.root() + "/ocean");
    QObject::connect(&layer, &TiledLayer::loaded, [&] { map.camera().setLevels(layer.levels()); });

    EXPECT_EQ(settledColour(), TileServer::colourOf(tileAtZoom4));
    EXPECT_EQ(window.note("mapAttribution"), "Sources: <b>Survey</b>");
    EXPECT_EQ(window.note("mapStatus"), "");
    zoomBy(99);
    EXPECT_EQ(map.camera().level(), 5);

    layer.setUrl(server.root() + "/elsewhere");
    // Level 5 of the service is zoom 6, and a tile's red is its zoom. Red 6 would mean that a tile
    // of the old address is still drawn.
    EXPECT_NE(settledColour().red(), 6);
    EXPECT_EQ(window.note("mapAttribution"), "");
    EXPECT_EQ(layer.status(), Status::Unreachable);
}

TEST_F(WebTiles, BingIsAskedWithKeyStyleAndQuadkeysAndOnlyWhileShown)
{
    platform.settings.BING_METADATA_URL = server.root() + "/metadata";
    platform.settings.BING_KEY = "k+y";
    platform.restart();
    MapModel hidden;
    hidden.addLayer<BingTileLayer>("bing").setVisible(false);
    hidden.initialise();
    EXPECT_EQ(hidden.findChild<TiledLayer *>()->status(), Status::Idle);

    const auto &layer = map.addLayer<BingTileLayer>("bing");

    EXPECT_EQ(settledColour(), TileServer::colourOf(tileAtZoom4));
    EXPECT_EQ(layer.levels(), standardLevels(1, 9));
    EXPECT_EQ(window.note("mapAttribution"), "Imagery rights");
}

TEST_F(WebTiles, AParentShowsUntilItsTileArrivesAndForGoodIfThatIsMissingOrDamaged)
{
    auto &layer = addService(server.root() + "/ocean");
    window.settledPicture();
    zoomBy(1);
    // This grabs a frame without waiting, while the deeper tile is still on its way.
    EXPECT_EQ(window.picture().pixelColor(position()), TileServer::colourOf(tileAtZoom4));
    EXPECT_EQ(settledColour(), TileServer::colourOf(tileAtZoom5));

    for (const auto answer : {TileServer::Answer::Missing, TileServer::Answer::Damaged}) {
        server.deepTiles = answer;
        // The tile of zoom 5 is already at hand from the step before. Hiding and showing the layer
        // makes it ask again; otherwise the old picture would hide the new answer.
        layer.setVisible(false);
        layer.setVisible(true);
        EXPECT_EQ(settledColour(), TileServer::colourOf(tileAtZoom4));
        EXPECT_EQ(layer.status(), Status::Ready);

        const int requests = server.requests;
        // The small step forces new frames that want the same tiles. An unchanged count shows that
        // a tile once refused or damaged is not requested with each frame.
        zoomBy(0.01);
        window.settledPicture();
        EXPECT_EQ(server.requests, requests);
    }
}

TEST_F(WebTiles, AnOutageIsToldAndTheMapRecoversByItself)
{
    const auto comeBack = [&](TileId expected) {
        EXPECT_EQ(window.note("mapStatus"), "This map cannot be reached.");
        server.isDown = false;
        platform.clock.advance(10s);
        EXPECT_TRUE(waitUntil([&] { return settledColour() == TileServer::colourOf(expected); }));
        EXPECT_EQ(window.note("mapStatus"), "");
    };

    server.isDown = true;
    addService(server.root() + "/ocean");
    window.settledPicture();
    comeBack(tileAtZoom4);

    server.isDown = true;
    zoomBy(1);
    // The service was reached before, so the tiles at hand stay on view although the note reports
    // the outage.
    EXPECT_EQ(settledColour(), TileServer::colourOf(tileAtZoom4));
    comeBack(tileAtZoom5);
}

TEST_F(WebTiles, AProviderThatNeverAnswersIsGivenUp)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const auto &layer = addService(QString("http://127.0.0.1:%1/ocean").arg(silent.serverPort()));
    // The clock may jump only once the request is under way. If it started after the jump, its
    // time would not have run out.
    ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }));

    platform.clock.advance(20s);

    EXPECT_EQ(layer.status(), Status::Unreachable);
}

TEST_F(WebTiles, ABasemapThatIsNotSetUpSaysSoUnderItsMarkers)
{
    EXPECT_EQ(map.addLayer<BingTileLayer>("bing").status(), Status::NotSetUp);
    for (const char *url : {"/Ocean_Basemap/MapServer", "file:///etc"})
        EXPECT_EQ(addService(url).status(), Status::NotSetUp) << url;
    map.addLayer<GraphicsLayer>("ports").addMarker(losAngeles, {{.size = 22, .colour = Qt::blue}});

    // A layer that is not set up does not count as loading, or this picture would never settle.
    EXPECT_EQ(settledColour(), Qt::blue);
    EXPECT_EQ(window.note("mapStatus"), "This map is not set up. Choose another.");
}

} // namespace
} // namespace brellix::test
