#pragma once

#include "journeys/MapJourney.h"

namespace brellix::test {

/// A signed-in user on the port rotation tab, with a calculated voyage of round figures: 1500 miles
/// from Rotterdam to Santos and 2400 on to Singapore, at 12 knots from 08:00 on 1 January.
class ThreePorts : public MapJourney
{
public:
    explicit ThreePorts(const Phone &phone = {}) : MapJourney(phone)
    {
        startSignedIn();
        const QList<LegPoint> ports{
            {.lat = 52, .lon = 4, .wt = "0", .wn = "Rotterdam", .wc = "815"},
            {.lat = -24, .lon = -46, .wt = "0", .wn = "Santos", .wc = "104"},
            {.lat = 1, .lon = 104, .wt = "0", .wn = "Singapore", .wc = "1005"},
        };
        for (const LegPoint &port : ports)
            voyage().appendPort({.PortID = port.wc});
        voyage().departuredate = QDateTime({2027, 1, 1}, {8, 0});
        voyage().buildDistanceResult({{.route = {ports[0], ports[1]}, .distance = 1500},
                                      {.route = {ports[1], ports[2]}, .distance = 2400}},
                                     voyage().excRouteStr);
        voyage().buildPortResult();
        tap("tab2");
        advance(std::chrono::milliseconds(100));
    }

    /// Picks the entry with this text key from the menu of a port row or a cargo row.
    void pickAction(const QString &row, const QString &key)
    {
        tap(row + "/actionCallout");
        pick(Texts::get(key));
    }
};

} // namespace brellix::test
