/*
 * Turns the quotes of a CSV file into a single reply, built once at construction, in which the
 * whole price list travels as JSON text.
 */
#include "catalogue/BunkerPrices.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace brellix::server {
namespace {

QString toJson(const QList<BunkerPrices::Quote> &quotes)
{
    // The hash keeps no order, so this list remembers in which order the ports first appeared.
    // Quotes for ports A, B, A give A with two prices, then B with one.
    QStringList ports;
    QHash<QString, QJsonArray> pricesAt;
    for (const auto &[port, grade, price] : quotes) {
        if (!pricesAt.contains(port))
            ports.append(port);
        pricesAt[port].append(QJsonObject{{"price", price}, {"type", grade}});
    }
    QJsonArray list;
    for (const QString &port : ports)
        list.append(QJsonObject{{"port", port}, {"data", pricesAt[port]}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

} // namespace

CsvTable<BunkerPrices::Quote> BunkerPrices::read(const QString &path)
{
    return readCsv<Quote>(path, "port,grade,price", [](CsvRow &row) {
        return Quote{row.text("port"), row.text("grade"), row.number("price", 1, 100'000)};
    });
}

BunkerPrices::BunkerPrices(const QList<Quote> &quotes)
    : m_reply{{"syncTime", double(QDateTime::currentMSecsSinceEpoch())},
              {"bunkerPriceStr", toJson(quotes)}}
{}

} // namespace brellix::server
