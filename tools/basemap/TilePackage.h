#pragma once

#include "map/TileId.h"

#include <QHash>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>

namespace brellix {

/// A new MBTiles package, in which equal tiles are stored once. After a failure it writes no more.
class TilePackage
{
public:
    explicit TilePackage(const QString &file);

    void describe(const QString &name, const QString &value);
    void add(TileId tile, const QImage &picture);
    /// The first failure, if there was one.
    QSqlError finish();

private:
    void run(const QString &statement, const QVariantList &arguments = {});

    QSqlDatabase m_database;
    QSqlError m_error;
    /// By the hash of the pixels.
    QHash<QByteArray, int> m_pictureIds;
};

} // namespace brellix
