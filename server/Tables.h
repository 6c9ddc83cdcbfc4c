#pragma once

#include "catalogue/BunkerPrices.h"
#include "catalogue/Dictionaries.h"
#include "catalogue/Fleet.h"
#include "routing/SeaRouter.h"
#include "tables/PortTable.h"

#include <QDir>

namespace brellix::server {

/// Everything that the service reads once, when it starts.
struct Tables
{
    QList<Port> ports;
    QList<Fleet::Ship> fleet;
    QList<Dictionaries::Entry> dictionaries;
    QList<BunkerPrices::Quote> bunkerPrices;
    std::unique_ptr<const routing::SeaRouter> router;

    /// A table in the data folder takes the place of the shipped one of the same name. Gives
    /// nothing, and logs why, when any is missing or damaged.
    static std::optional<Tables> read(const QDir &shipped, const QDir &dataDir);
};

} // namespace brellix::server
