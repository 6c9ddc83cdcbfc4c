#include "Tables.h"

namespace brellix::server {

std::optional<Tables> Tables::read(const QDir &shipped, const QDir &dataDir)
{
    QStringList errors;
    const auto rowsOf = [&](const QString &name, auto readTable) {
        const auto table = readTable((dataDir.exists(name) ? dataDir : shipped).filePath(name));
        if (!table.error.isEmpty())
            errors.append(table.error);
        return table.rows;
    };
    std::string routerError;
    Tables tables{.ports = rowsOf("ports.csv", readPortTable),
                  .fleet = rowsOf("fleet.csv", Fleet::read),
                  .dictionaries = rowsOf("dictionaries.csv", Dictionaries::read),
                  .bunkerPrices = rowsOf("bunker-prices.csv", BunkerPrices::read),
                  .router = routing::SeaRouter::load(shipped.filesystemPath(), routerError)};
    if (!tables.router)
        errors.append(QString::fromStdString(routerError));

    if (errors.isEmpty())
        return tables;
    qWarning("%s", qUtf8Printable(errors.join('\n')));
    return std::nullopt;
}

} // namespace brellix::server
