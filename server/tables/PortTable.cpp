/*
 * Builds Port records from a comma-separated file in two stages. toPort checks the fields of one
 * row by themselves; the callback in readPortTable then compares the port with the ids and labels
 * collected from the rows before it. Both stages report through reject on the same CsvRow.
 */
#include "tables/PortTable.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace brellix::server {
namespace {

bool consistsOf(const QString &text, QChar first, QChar last)
{
    return std::ranges::all_of(text, [=](QChar c) { return c >= first && c <= last; });
}

Port toPort(CsvRow &row)
{
    Port port{
        .id = row.integer("id", 1, std::numeric_limits<int>::max()),
        .name = row.text("name"),
        .country = row.text("country"),
        .lat = row.number("lat", -90, 90),
        .lon = row.number("lon", -180, 180),
    };
    // The application's search ignores the case of ASCII letters only.
    if (port.name.isEmpty() || !consistsOf(port.name, ' ', '~'))
        row.reject("name must be given, in printable ASCII");
    if (port.country.size() != 2 || !consistsOf(port.country, 'A', 'Z'))
        row.reject("country must be two capital letters");
    return port;
}

} // namespace

PortTable readPortTable(const QString &path)
{
    QSet<int> ids;
    QSet<QString> labels;
    return readCsv<Port>(path, "id,name,country,lat,lon", [&](CsvRow &row) {
        Port port = toPort(row);
        // A field cannot hold a comma, so the joined text is unambiguous. "Cork" and "CORK", both
        // with "IE", give "cork,ie" and clash.
        const QString label = (port.name + ',' + port.country).toLower();
        if (ids.contains(port.id))
            row.reject(QString("id %1 is already in use").arg(port.id));
        if (labels.contains(label))
            row.reject(QString("%1 already has a port named %2").arg(port.country, port.name));
        ids.insert(port.id);
        labels.insert(label);
        return port;
    });
}

} // namespace brellix::server
