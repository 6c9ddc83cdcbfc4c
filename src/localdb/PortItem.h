#pragma once

#include "sqlite/Responder.h"

namespace brellix {

/// A port as the port list and the search box hand it over.
struct PortItem
{
    /// The name, a comma and the country code.
    QString label;
    /// The port's id.
    QString data;
    double lon = 0;
    double lat = 0;

    bool operator==(const PortItem &) const = default;

    /// From rows of the table `portinfo`.
    static QList<PortItem> fromRows(const SQLRows &rows);
};

} // namespace brellix
