#pragma once

#include <QDateTime>
#include <QVariant>

namespace brellix::server {

/// The database holds times as milliseconds since 1970. The fallback stands for one not given.
inline qint64 toStoredTime(const QDateTime &time, qint64 fallback)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : fallback;
}

inline QDateTime fromStoredTime(const QVariant &value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

} // namespace brellix::server
