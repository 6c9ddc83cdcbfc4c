#include "map/LocalTileLayer.h"

#include "platform/Platform.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace brellix {
namespace {

/// The first value that the statement gives, if any. A connection serves only the thread that
/// opened it, and opening one costs less than decoding a tile, so each read has its own.
QVariant readValue(const QString &packageFile, const QString &statement,
                   const QVariantList &arguments)
{
    const QString connection = QUuid::createUuid().toString();
    const auto remove = qScopeGuard([&] { QSqlDatabase::removeDatabase(connection); });
    QSqlDatabase package = QSqlDatabase::addDatabase("QSQLITE", connection);
    package.setDatabaseName(packageFile);
    package.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!package.open())
        return {};

    QSqlQuery query(package);
    query.prepare(statement);
    for (const QVariant &argument : arguments)
        query.addBindValue(argument);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

} // namespace

QString LocalTileLayer::shippedPackage()
{
    return Platform::applicationPath("data/basemap.mbtiles");
}

LocalTileLayer::LocalTileLayer(QString id, QString packageFile)
    : TiledLayer(std::move(id)), m_packageFile(std::move(packageFile))
{}

bool LocalTileLayer::isSetUp() const
{
    return QFile::exists(m_packageFile);
}

void LocalTileLayer::load(QObject *)
{
    const auto metadata = [this](const QString &name) {
        return readValue(m_packageFile, "SELECT value FROM metadata WHERE name = ?", {name});
    };
    const QVariant deepest = metadata("maxzoom");
    if (deepest.isNull())
        return describe({});
    describe({standardLevels(metadata("minzoom").toInt(), deepest.toInt()),
              metadata("attribution").toString()});
}

void LocalTileLayer::fetch(TileId tile, QObject *, TileCache::Deliver deliver)
{
    deliver([packageFile = m_packageFile, tile] {
        return readValue(packageFile,
                         "SELECT tile_data FROM tiles"
                         " WHERE zoom_level = ? AND tile_column = ? AND tile_row = ?",
                         {tile.zoom, tile.column, tile.rowFromSouth()})
            .toByteArray();
    });
}

double LocalTileLayer::tileZoom(const Viewport &viewport) const
{
    // These tiles hold no lettering that could get too small, so a denser screen takes finer ones.
    return viewport.zoom + std::log2(viewport.scale);
}

} // namespace brellix
