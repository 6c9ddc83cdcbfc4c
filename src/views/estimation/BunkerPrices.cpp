/*
 * Unpacks the price reply in two stages: the outer record by its members, then the JSON text
 * inside it into ports with their quotes.
 */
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
        // The default of -1 marks a price that is missing or not a number, so such a quote is
        // dropped along with negative ones, while a price of 0 is kept.
        if (const double price = quote["price"].toDouble(-1); price >= 0)
            prices.data.append({.price = price, .type = quote["type"].toString()});
    }
    return prices;
}

} // namespace

std::optional<BunkerPriceReply> BunkerPriceReply::read(const QVariant &reply)
{
    if (!amf::isObject(reply))
        return std::nullopt;

    // A list that is no JSON array, or no JSON at all, offers nothing.
    const QString json = amf::text(amf::member(reply, "bunkerPriceStr"));
    BunkerPriceReply result{.syncTime = amf::number(amf::member(reply, "syncTime"))};
    for (const QJsonValue entry : QJsonDocument::fromJson(json.toUtf8()).array())
        result.ports.append(readPort(entry));
    return result;
}

} // namespace brellix
