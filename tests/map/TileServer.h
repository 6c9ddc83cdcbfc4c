#pragma once

#include "map/TileId.h"

#include <QColor>

#include <atomic>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace brellix::test {

/// Both kinds of tile provider on loopback. The tiled service "/ocean" numbers zooms 1 to 6 as its
/// levels 0 to 5; the imagery metadata at "/metadata/Road" takes the key "k+y" and offers 1 to 9.
class TileServer
{
public:
    enum class Answer { Picture, Missing, Damaged };

    TileServer();
    ~TileServer();

    /// Every tile is of one colour, its own.
    static QColor colourOf(TileId tile);

    const QString &root() const { return m_root; }

    std::atomic<bool> isDown = false;
    /// How a tile of zoom 5 or deeper is answered.
    std::atomic<Answer> deepTiles = Answer::Picture;
    std::atomic<int> requests = 0;

private:
    std::unique_ptr<httplib::Server> m_server;
    QString m_root;
    std::jthread m_thread;
};

} // namespace brellix::test
