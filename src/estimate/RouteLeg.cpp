/*
 * Translates route legs between JSON and the structs, for the replies of the service and for saved
 * legs alike. Reading takes each known member out of its object, so that what remains becomes
 * furtherMembers; writing starts from those and lays the known members over them. One malformed
 * point or leg makes the whole read yield nothing.
 */
#include "estimate/RouteLeg.h"

#include "utils/ObjectUtils.h"

#include <QJsonDocument>

#include <cmath>

namespace brellix {
namespace {

// An empty array gives an empty list, not a failure. An element that is no object arrives as an
// empty one, which both readers refuse.
template <typename T>
std::optional<QList<T>> readAll(const QJsonValue &json, std::optional<T> (*read)(QJsonObject))
{
    if (!json.isArray())
        return std::nullopt;
    QList<T> all;
    for (const QJsonValue element : json.toArray()) {
        const std::optional<T> one = read(element.toObject());
        if (!one)
            return std::nullopt;
        all.append(*one);
    }
    return all;
}

double takeNumber(QJsonObject &object, QStringView name)
{
    // A missing member, or a number sent as text, becomes NaN, which the range checks of the
    // callers refuse.
    return object.take(name).toDouble(qQNaN());
}

QString takeText(QJsonObject &object, QStringView name)
{
    return ObjectUtils::toText(object.take(name).toVariant());
}

std::optional<LegPoint> readPoint(QJsonObject json)
{
    // Braced initialisers run in the order written, so furtherMembers must stay last: it gets what
    // the takes before it have left. A missing gVal counts as 0 and does not refuse the point.
    const LegPoint point{.lat = takeNumber(json, u"lat"),
                         .lon = takeNumber(json, u"lon"),
                         .wt = takeText(json, u"wt"),
                         .wn = takeText(json, u"wn"),
                         .wc = takeText(json, u"wc"),
                         .gVal = json.take(u"gVal").toDouble(),
                         .furtherMembers = json.isEmpty() ? QJsonObject() : json};
    // The bound on the longitude also bounds the points that densifying adds, one to a degree.
    if (std::abs(point.lat) <= 90 && std::abs(point.lon) <= 360)
        return point;
    // NaN fails every comparison, so a point without a latitude or longitude ends here too.
    return std::nullopt;
}

std::optional<RouteLeg> readLeg(QJsonObject json)
{
    const auto route = readAll(json.take(u"route"), readPoint);
    const double distance = takeNumber(json, u"distance");
    // readAll accepts an empty route, so it is refused here. A distance of 0 passes.
    if (!route || route->isEmpty() || !std::isfinite(distance) || distance < 0)
        return std::nullopt;
    return RouteLeg{.route = *route, .distance = distance, .furtherMembers = json};
}

QJsonObject toJson(const LegPoint &point)
{
    QJsonObject json = point.furtherMembers;
    json.insert(u"lat", point.lat);
    json.insert(u"lon", point.lon);
    json.insert(u"wt", point.wt);
    json.insert(u"wn", point.wn);
    // A point is written with either gVal or wc: type "11" keeps its miles, type "1" its code.
    if (point.wt == POINT_TYPE_GREAT_CIRCLE || point.wt == POINT_TYPE_MERIDIAN_CROSSING)
        json.insert(u"gVal", point.gVal);
    else
        json.insert(u"wc", point.wc);
    return json;
}

QJsonObject toJson(const RouteLeg &leg)
{
    QJsonArray route;
    for (const LegPoint &point : leg.route)
        route.append(toJson(point));
    QJsonObject json = leg.furtherMembers;
    json.insert(u"route", route);
    json.insert(u"distance", leg.distance);
    return json;
}

} // namespace

std::optional<QList<RouteLeg>> legsFromJson(const QJsonValue &json)
{
    return readAll(json, readLeg);
}

QJsonArray legsToJson(const QList<RouteLeg> &legs)
{
    QJsonArray json;
    for (const RouteLeg &leg : legs)
        json.append(toJson(leg));
    return json;
}

std::optional<QList<RouteLeg>> readDistanceReply(const QString &text)
{
    // Text that is no JSON object gives an empty object, in which success reads as false.
    const QJsonObject reply = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!reply["success"].toBool())
        return std::nullopt;
    return legsFromJson(reply["routePoints"]);
}

} // namespace brellix
