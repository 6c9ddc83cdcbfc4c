#pragma once

#include <QList>
#include <QVariant>

#include <optional>

namespace brellix {

struct BunkerPriceItem
{
    /// Money per tonne.
    double price = 0;
    /// The grade of fuel.
    QString type;
};

struct PortBunkerPrices
{
    QString port;
    QList<BunkerPriceItem> data;
};

/// The service's answer to a query for the bunker prices.
struct BunkerPriceReply
{
    /// None for a reply that is no record. A price list that is no JSON array holds no port, and a
    /// quote that names no price is left out.
    static std::optional<BunkerPriceReply> read(const QVariant &reply);

    /// The mark to send with the next query.
    std::optional<double> syncTime;
    /// Empty when the service has nothing new to tell.
    QList<PortBunkerPrices> ports;
};

} // namespace brellix
