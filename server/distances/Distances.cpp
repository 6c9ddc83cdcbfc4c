/*
 * Turns a comma-separated rotation of ports and route points into legs found by the sea router,
 * and answers with JSON text. The constructor indexes both kinds of stop by id in one table. A
 * calculation first checks the sizes of its input, then has the router translate the exclusions
 * into closed gates, and routes each neighbouring pair of stops with them. The router is held by
 * reference, and stops point to its route points, so it must outlive this object.
 */
#include "distances/Distances.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace brellix::server {
namespace {

constexpr int MAX_STOPS = 100;
/// Closing every passage and area takes the application some 300 characters.
constexpr qsizetype MAX_EXCLUSIONS_LENGTH = 4096;

constexpr char PORT[] = "0";
constexpr char WAYPOINT[] = "1";
constexpr char ROUTE_POINT[] = "2";

double rounded(double value, int decimals)
{
    // For 51.94996 and 4 decimals: 519499.6 becomes 519500, and the result is 51.95.
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

QJsonObject legPoint(routing::Position position, const char *type, const QString &code = "",
                     const QString &name = "")
{
    return {{"lat", rounded(position.lat, 4)},
            {"lon", rounded(position.lon, 4)},
            {"wt", type},
            {"wc", code},
            {"wn", name}};
}

QJsonObject passedPoint(const routing::Waypoint &point)
{
    // A waypoint that is no route point has neither id nor name to show, so its code and name stay
    // empty.
    if (!point.routePoint)
        return legPoint(point.position, WAYPOINT);
    return legPoint(point.position, ROUTE_POINT, QString::fromStdString(point.routePoint->id),
                    QString::fromStdString(point.routePoint->name));
}

OutParamSPRoutePointQry toRecord(const routing::RoutePoint &point)
{
    // The coordinates are texts with exactly four decimals here, unlike the numbers in a leg, and
    // remark carries the minimum zoom.
    return {.routePointID = QString::fromStdString(point.id),
            .routePointName = QString::fromStdString(point.name),
            .longitude = QString::number(point.position.lon, 'f', 4),
            .latitude = QString::number(point.position.lat, 'f', 4),
            .wayPointID = QString::fromStdString(point.wayPointID),
            .remark = QString::number(point.minimumZoom)};
}

} // namespace

Distances::Distances(const routing::SeaRouter &router, const QList<Port> &ports) : m_router(router)
{
    // Inserting replaces an earlier stop with the same id, so a route point, being added later,
    // would take the place of a port.
    const auto add = [this](const Stop &stop) { m_stops.insert(stop.id, stop); };
    for (const Port &port : ports)
        add({QString::number(port.id), port.name, routing::Position{port.lat, port.lon}});
    for (const routing::RoutePoint &point : router.routePoints())
        add({QString::fromStdString(point.id), QString::fromStdString(point.name), &point});
}

Answer Distances::calculate(const InParamATCalcDis4Mobile &request) const
{
    const QString ids = request.PortStr.value_or("");
    // There is one comma fewer than stops: 99 commas are 100 stops and pass, 100 commas are
    // refused before any splitting or routing.
    if (ids.count(',') >= MAX_STOPS)
        return Refusal{QString("A voyage can have at most %1 ports").arg(MAX_STOPS)};
    const QString exclusions = request.ExcRoutePoint.value_or("");
    if (exclusions.size() > MAX_EXCLUSIONS_LENGTH) {
        return Refusal{QString("The closed route points must take at most %1 characters")
                           .arg(MAX_EXCLUSIONS_LENGTH)};
    }

    const routing::GateSet closed = m_router.gatesClosedBy(exclusions.toStdString());
    const auto legs = findLegs(ids.split(','), closed);
    // A rotation without a result is still an answer, with success false and an empty list; a
    // refusal is kept for input that is too large.
    const QJsonObject reply{{"success", legs.has_value()},
                            {"routePoints", legs.value_or(QJsonArray())}};
    return QString(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

Answer Distances::routePoints(const InParamSPRoutePointQry &) const
{
    amf::Collection points;
    for (const routing::RoutePoint &point : m_router.routePoints())
        points.items.append(amf::toValue(toRecord(point), ALIAS_PREFIX));
    return points;
}

std::optional<QJsonArray> Distances::findLegs(const QStringList &ids, routing::GateSet closed) const
{
    // Splitting an empty text gives one empty id, so an empty rotation ends here just like a
    // single stop.
    if (ids.size() < 2)
        return std::nullopt;
    QJsonArray legs;
    // The stops A, B, C give the legs A to B and B to C. One unknown stop or one leg without a
    // route discards the legs already found, so a partial voyage is never returned.
    for (qsizetype i = 1; i < ids.size(); ++i) {
        const auto from = m_stops.find(ids[i - 1]);
        const auto to = m_stops.find(ids[i]);
        if (from == m_stops.end() || to == m_stops.end())
            return std::nullopt;
        const auto leg = m_router.route(from->end, to->end, closed);
        if (!leg)
            return std::nullopt;
        legs.append(toJson(*leg, *from, *to));
    }
    return legs;
}

QJsonObject Distances::toJson(const routing::Leg &leg, const Stop &from, const Stop &to)
{
    const auto endPoint = [](const routing::Waypoint &point, const Stop &stop) {
        // A port's end is a position and a route point's is a pointer, so the type held in the
        // variant tells them apart.
        const bool isPort = std::holds_alternative<routing::Position>(stop.end);
        return legPoint(point.position, isPort ? PORT : ROUTE_POINT, stop.id, stop.name);
    };
    QJsonArray route{endPoint(leg.points.front(), from)};
    // The first and last points are added apart, with the ids and names of the stops. Of four
    // points this passes 1 and 2, of two points none; adding to i avoids subtracting from an
    // unsigned size.
    for (size_t i = 1; i + 1 < leg.points.size(); ++i)
        route.append(passedPoint(leg.points[i]));
    route.append(endPoint(leg.points.back(), to));
    return {{"route", route}, {"distance", rounded(leg.distance, 1)}};
}

} // namespace brellix::server
