/*
 * Writes map tiles and their description into an SQLite file, storing equal pictures once. The
 * constructor opens a transaction that finish commits, so finish has to be the last call. Errors
 * aren't reported along the way: the first one is kept, stops all later statements and is returned
 * at the end.
 */
#include "basemap/TilePackage.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QSqlQuery>

namespace brellix {
namespace {

// Many map rows can share one image row; the view joins them again, so a reader finds a plain
// table of tiles.
constexpr const char *SCHEMA[] = {
    "CREATE TABLE metadata (name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE images (tile_id INTEGER PRIMARY KEY, tile_data BLOB)",
    R"(CREATE TABLE map (
        zoom_level INTEGER,
        tile_column INTEGER,
        tile_row INTEGER,
        tile_id INTEGER,
        PRIMARY KEY (zoom_level, tile_column, tile_row)) WITHOUT ROWID)",
    R"(CREATE VIEW tiles AS
        SELECT zoom_level, tile_column, tile_row, tile_data FROM map JOIN images USING (tile_id))",
};

QByteArray encode(const QImage &picture)
{
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

} // namespace

TilePackage::TilePackage(const QString &file) : m_database(QSqlDatabase::addDatabase("QSQLITE"))
{
    m_database.setDatabaseName(file);
    if (!m_database.open())
        m_error = m_database.lastError();
    run("BEGIN");
    for (const char *statement : SCHEMA)
        run(statement);
    describe("format", "png");
}

void TilePackage::describe(const QString &name, const QString &value)
{
    run("INSERT INTO metadata VALUES (?, ?)", {name, value});
}

void TilePackage::add(TileId tile, const QImage &picture)
{
    // The hash covers the raw pixels, so a repeated picture is recognised without being encoded as
    // PNG again.
    const QByteArrayView pixels(picture.constBits(), picture.sizeInBytes());
    // Looking up a new hash inserts it with id 0, which therefore marks a picture not yet stored.
    // The new entry is already counted in the size, so ids start at 1.
    int &id = m_pictureIds[QCryptographicHash::hash(pixels, QCryptographicHash::Md5)];
    if (id == 0) {
        id = int(m_pictureIds.size());
        run("INSERT INTO images VALUES (?, ?)", {id, encode(picture)});
    }
    // The package counts rows from the south, the tile id from the north.
    run("INSERT INTO map VALUES (?, ?, ?, ?)", {tile.zoom, tile.column, tile.rowFromSouth(), id});
}

QSqlError TilePackage::finish()
{
    run("COMMIT");
    return m_error;
}

void TilePackage::run(const QString &statement, const QVariantList &arguments)
{
    // After a failure even COMMIT is skipped, so a half-written package isn't committed.
    if (m_error.isValid())
        return;
    QSqlQuery query(m_database);
    if (query.prepare(statement)) {
        for (const QVariant &argument : arguments)
            query.addBindValue(argument);
        query.exec();
    }
    // Covers a failed prepare as well as a failed execution; after success the error is not valid
    // and work goes on.
    m_error = query.lastError();
}

} // namespace brellix
