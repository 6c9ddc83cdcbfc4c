/*
 * Turns database rows into port items, one for each row and in the same order.
 */
#include "localdb/PortItem.h"

using namespace Qt::StringLiterals;

namespace brellix {

QList<PortItem> PortItem::fromRows(const SQLRows &rows)
{
    QList<PortItem> ports;
    ports.reserve(rows.size());
    for (const QVariantMap &row : rows) {
        // No row is dropped: a missing or NULL value becomes empty text or 0.
        ports.append({
            .label = row[u"PortName"_s].toString() + ',' + row[u"CountryCode"_s].toString(),
            .data = row[u"PortID"_s].toString(),
            .lon = row[u"Longitude"_s].toDouble(),
            .lat = row[u"Latitude"_s].toDouble(),
        });
    }
    return ports;
}

} // namespace brellix
