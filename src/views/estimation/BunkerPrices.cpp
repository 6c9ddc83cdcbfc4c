#include "views/estimation/BunkerPrices.h"

#include "amf/Value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brellix {
namespace {

PortBunkerPrices readPort(const QJsonValue &entry)
{
    PortBunkerPrices prices{.port = entry["port"].toString()};
    for (const QJsonValue quote : entry["data"].toArray()) {
        if (const double price = quote["price"].toDouble(-1); price >= 0)
            prices.data.append({.price = price, .type = quote["type"].toString()});
    }
    return prices;
}

} // namespace

std::optional<BunkerPriceReply> BunkerPriceReply::read(const QVariant &reply)
{
    // The brackets let the parser take any JSON value, or none, and not only a container.
    const QString json = '[' + amf::text(amf::member(reply, "bunkerPriceStr")) + ']';
    const QJsonDocument wrapped = QJsonDocument::fromJson(json.toUtf8());
    if (!amf::isObject(reply) || wrapped.isNull() || wrapped.array().size() > 1)
        return std::nullopt;

    BunkerPriceReply result{.syncTime = amf::number(amf::member(reply, "syncTime"))};
    for (const QJsonValue entry : wrapped[0].toArray())
        result.ports.append(readPort(entry));
    return result;
}

} // namespace brellix
