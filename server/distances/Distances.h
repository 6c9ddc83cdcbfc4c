#pragma once

#include "dto/business/RouteRecords.h"
#include "gateway/Answer.h"
#include "routing/SeaRouter.h"
#include "tables/PortTable.h"

#include <QHash>

namespace brellix::server {

/// Puts the application's questions to the sea router.
class Distances
{
public:
    Distances(const routing::SeaRouter &router, const QList<Port> &ports);

    /// The JSON text of the legs; `success` is false for an unknown port or a leg without a route.
    Answer calculate(const InParamATCalcDis4Mobile &request) const;
    Answer routePoints(const InParamSPRoutePointQry &request) const;

private:
    /// A place in a rotation: a port or a via point.
    struct Stop
    {
        QString id;
        QString name;
        routing::LegEnd end;
    };

    std::optional<QJsonArray> findLegs(const QStringList &ids, routing::GateSet closed) const;
    static QJsonObject toJson(const routing::Leg &leg, const Stop &from, const Stop &to);

    const routing::SeaRouter &m_router;
    QHash<QString, Stop> m_stops;
};

} // namespace brellix::server
