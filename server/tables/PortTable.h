#pragma once

#include "tables/CsvTable.h"

namespace brellix::server {

struct Port
{
    /// Positive. Saved estimates refer to it, so it never changes and is never used again.
    int id = 0;
    QString name;
    /// The two letters of ISO 3166.
    QString country;
    /// Degrees north.
    double lat = 0;
    /// Degrees east.
    double lon = 0;

    bool operator==(const Port &) const = default;
};

using PortTable = CsvTable<Port>;

/// Reads a file laid out as data/ports.csv, in the order of its lines. No two ports may share an
/// id, nor both name and country, which is all that a user has to tell them apart by.
PortTable readPortTable(const QString &path);

} // namespace brellix::server
