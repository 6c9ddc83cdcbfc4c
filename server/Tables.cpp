/*
 * Reads the start-up tables on the calling thread while another loads the sea graph, and gathers
 * the errors of all, so that one run names every bad file.
 */
#include "Tables.h"

#include <future>

namespace brellix::server {

std::optional<Tables> Tables::read(const QDir &shipped, const QDir &dataDir)
{
    // The sea graph takes the longest, and is read while the rest are.
    std::string routerError;
    // The thread writes to routerError, which must not be read before router.get() returns.
    auto router = std::async(std::launch::async, [&routerError, folder = shipped.filesystemPath()] {
        return routing::SeaRouter::load(folder, routerError);
    });

    QStringList errors;
    const auto rowsOf = [&](const QString &name, auto readTable) {
        // Chosen file by file. A damaged table in the data folder is an error; the shipped one
        // does not step in.
        const auto table = readTable((dataDir.exists(name) ? dataDir : shipped).filePath(name));
        if (!table.error.isEmpty())
            errors.append(table.error);
        return table.rows;
    };
    Tables tables{.ports = rowsOf("ports.csv", readPortTable),
                  .fleet = rowsOf("fleet.csv", Fleet::read),
                  .dictionaries = rowsOf("dictionaries.csv", Dictionaries::read),
                  .bunkerPrices = rowsOf("bunker-prices.csv", BunkerPrices::read),
                  .router = router.get()};
    if (!tables.router)
        errors.append(QString::fromStdString(routerError));

    if (errors.isEmpty())
        return tables;
    qWarning("%s", qUtf8Printable(errors.join('\n')));
    return std::nullopt;
}

} // namespace brellix::server
