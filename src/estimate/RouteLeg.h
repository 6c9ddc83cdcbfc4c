#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace brellix {

// The types of point that the service sends.
inline constexpr char POINT_TYPE_PORT[] = "0";
inline constexpr char POINT_TYPE_WAYPOINT[] = "1";
inline constexpr char POINT_TYPE_ROUTEPOINT[] = "2";
// The types that DistanceUtils adds.
inline constexpr char POINT_TYPE_GREAT_CIRCLE[] = "11";
inline constexpr char POINT_TYPE_MERIDIAN_CROSSING[] = "19";

struct LegPoint
{
    // Degrees north and east.
    double lat = 0;
    double lon = 0;
    /// The type: one of the POINT_TYPE constants.
    QString wt;
    /// The name.
    QString wn;
    /// The code: the id of the port or of the route point.
    QString wc;
    /// In a per-port list, the nautical miles of the leg that ends here.
    double gVal = 0;
    /// Whatever else the service said of the point; it is saved with the estimate.
    QJsonObject furtherMembers;

    bool operator==(const LegPoint &) const = default;
};

/// The way from one port of the rotation to the next.
struct RouteLeg
{
    /// In sailing order, from port to port.
    QList<LegPoint> route;
    /// Nautical miles.
    double distance = 0;
    /// Whatever else the service said of the leg; it is saved with the estimate.
    QJsonObject furtherMembers;

    bool operator==(const RouteLeg &) const = default;
};

/// All legs or none: a leg without a distance or without points, or a point without a position,
/// must not pass for a shorter voyage.
std::optional<QList<RouteLeg>> legsFromJson(const QJsonValue &json);
QJsonArray legsToJson(const QList<RouteLeg> &legs);

/// The legs in the text of a distance reply; nothing when it reports no success or is unreadable.
std::optional<QList<RouteLeg>> readDistanceReply(const QString &text);

} // namespace brellix
