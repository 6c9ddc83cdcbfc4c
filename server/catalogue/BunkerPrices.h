#pragma once

#include "gateway/Answer.h"
#include "tables/CsvTable.h"

namespace brellix::server {

/// The price list of the bunker picker.
class BunkerPrices
{
public:
    struct Quote
    {
        QString port;
        QString grade;
        double price = 0;
    };

    static CsvTable<Quote> read(const QString &path);
    /// Ports, and the quotes of each, are listed in the order given.
    explicit BunkerPrices(const QList<Quote> &quotes);

    /// Always the whole list, which is small. Its stamp is the time when it was loaded.
    Answer list() const { return m_reply; }

private:
    QVariantMap m_reply;
};

} // namespace brellix::server
