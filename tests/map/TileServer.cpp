/*
 * Answers tile requests from a thread of its own, in two dialects: level, row and column under a
 * service description, or quadkeys under imagery metadata. Both routes reduce a request to a
 * TileId and let one function paint it in a colour that names the tile. Tests steer the answers
 * through atomic members, since the handlers run outside the test's thread.
 */
#include "TileServer.h"

#include "support/Wait.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>
#include <httplib.h>

namespace brellix::test {
namespace {

using httplib::Request;
using httplib::Response;

// Level 0 shows the world 512 pixels wide, two tiles of 256, which is zoom 1. The last level has a
// resolution of 0 and cannot be used, so the levels end at 5.
constexpr char serviceDescription[] = R"({
    "copyrightText": "Sources: <b>Survey</b>",
    "tileInfo": {"lods": [
        {"level": 0, "resolution": 78271.516964}, {"level": 1, "resolution": 39135.758482},
        {"level": 2, "resolution": 19567.879241}, {"level": 3, "resolution": 9783.939620},
        {"level": 4, "resolution": 4891.969810}, {"level": 5, "resolution": 2445.984905},
        {"level": 6, "resolution": 0}]}})";

constexpr char imageryMetadata[] = R"({
    "copyright": "Imagery rights",
    "resourceSets": [{"resources": [{
        "imageUrl": "%1/{subdomain}/r{quadkey}.png",
        "imageUrlSubdomains": ["t0", "t1"], "zoomMin": 1, "zoomMax": 9}]}]})";

TileId fromQuadkey(const std::string &key)
{
    TileId tile;
    // Each digit doubles the position and adds its low bit to the column and its high bit to the
    // row. "0230" gives {1, 0, 0}, {2, 0, 1}, {3, 1, 3} and {4, 2, 6}. The character '0' has both
    // bits clear, so nothing need be subtracted.
    for (const char digit : key)
        tile = {tile.zoom + 1, 2 * tile.column + (digit & 1), 2 * tile.row + (digit >> 1 & 1)};
    return tile;
}

void serve(TileId tile, TileServer::Answer answer, Response &response)
{
    using enum TileServer::Answer;
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(TileServer::colourOf(tile));
    QBuffer png;
    picture.save(&png, "PNG");

    if (tile.zoom < 5 || answer == Picture)
        response.set_content(png.data().toStdString(), "image/png");
    else if (answer == Damaged)
        response.set_content(png.data().left(60).toStdString(), "image/png");
    else
        response.status = 404;
}

} // namespace

TileServer::TileServer()
    : m_server(std::make_unique<httplib::Server>()),
      m_root(QString("http://127.0.0.1:%1").arg(m_server->bind_to_any_port("127.0.0.1")))
{
    // An idle connection would hold up the server's end.
    m_server->set_keep_alive_max_count(1);
    m_server->set_pre_routing_handler([this](const Request &, Response &response) {
        ++requests;
        if (!isDown)
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 503;
        return httplib::Server::HandlerResponse::Handled;
    });
    m_server->Get("/ocean", [](const Request &request, Response &response) {
        if (request.get_param_value("f") == "json")
            response.set_content(serviceDescription, "application/json");
    });
    m_server->Get(R"(/ocean/tile/(\d+)/(\d+)/(\d+))", [this](const Request &request,
                                                             Response &response) {
        const auto number = [&](int index) { return std::stoi(request.matches[index]); };
        // The row comes before the column in the path: level 3, row 6, column 2 is the tile {4, 2,
        // 6}.
        serve({.zoom = number(1) + 1, .column = number(3), .row = number(2)}, deepTiles, response);
    });
    m_server->Get("/metadata/Road", [this](const Request &request, Response &response) {
        // A bare plus in a query is read as a space, so the key matches only if the client has
        // encoded it.
        if (request.get_param_value("key") == "k+y")
            response.set_content(QString(imageryMetadata).arg(m_root).toStdString(), "text/json");
    });
    m_server->Get(R"(/t[01]/r([0-3]+)\.png)", [this](const Request &request, Response &response) {
        serve(fromQuadkey(request.matches[1]), deepTiles, response);
    });

    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    EXPECT_TRUE(waitUntil([this] { return m_server->is_running(); }));
}

TileServer::~TileServer()
{
    // Listening ends only on this call. The thread, declared last, is then joined before the
    // server it uses is destroyed.
    m_server->stop();
}

QColor TileServer::colourOf(TileId tile)
{
    return {tile.zoom, tile.column % 256, tile.row % 256};
}

} // namespace brellix::test
