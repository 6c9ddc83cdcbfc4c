/*
 * Checks how reBuildLinePoint fills a route with points so that it can be drawn as a great circle.
 * The tests look at the longitudes it picks, at the latitudes on one long crossing, and at the
 * distance of the points from the plane of the circle. The function changes the legs it is given
 * as well as returning them, so densified() hands it a local list.
 */
#include "estimate/DistanceUtils.h"

#include "support/Printers.h"

#include <QVector3D>
#include <QtMath>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

QList<LegPoint> densified(const QList<LegPoint> &route)
{
    QList<RouteLeg> legs = {{.route = route}};
    return DistanceUtils::reBuildLinePoint(legs).first().route;
}

/// The longitudes, a crossing in brackets.
QString longitudesOf(const QList<LegPoint> &route)
{
    QStringList texts;
    for (const LegPoint &point : route) {
        const QString lon = QString::number(point.lon);
        texts.append(point.wt == POINT_TYPE_MERIDIAN_CROSSING ? '[' + lon + ']' : lon);
    }
    return texts.join(' ');
}

QVector3D onTheGlobe(const LegPoint &point)
{
    const auto lat = float(qDegreesToRadians(point.lat));
    const auto lon = float(qDegreesToRadians(point.lon));
    return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

TEST(DistanceUtils, AddsAPointToADegreeAndOneAtEachCrossing)
{
    // A point is added one degree further on while at least two degrees remain to the next
    // crossing or to the end: 10 to 12 gets 11, while the last 1.7 degrees before 4.7 get none.
    // Counting starts afresh at a crossing, and the 180th meridian takes the sign of the side
    // being entered.
    const std::tuple<double, double, const char *> cases[] = {
        {10, 10, "10 10"},
        {10, 11.5, "10 11.5"},
        {10, 12, "10 11 12"},
        {3, 0, "3 2 1 0"},
        {-0.6, 0.6, "-0.6 [0] 0.6"},
        {-5.2, 4.7, "-5.2 -4.2 -3.2 -2.2 -1.2 [0] 1 2 3 4.7"},
        {177.5, -177, "177.5 178.5 [-180] -179 -178 -177"},
        {-177, 177, "-177 -178 -179 [180] 179 178 177"},
        {180, -180, "180 -180"},
    };
    for (const auto &[from, to, longitudes] : cases)
        EXPECT_EQ(longitudesOf(densified({{20, from}, {25, to}})), longitudes);

    EXPECT_TRUE(densified({}).isEmpty());
    EXPECT_EQ(densified({{qQNaN(), 10}, {25, 20}}).size(), 2);
}

TEST(DistanceUtils, CrossesThePacificByTheNorth)
{
    const QList<LegPoint> route = densified({{31.2, 121.5}, {33.7, -118.3}});

    // From 121.5 there are 57 added points up to 178.5, then the crossing at index 58, then 60
    // points from -179 to -120; with the two ends that makes 120.
    ASSERT_EQ(route.size(), 120);
    EXPECT_NEAR(route[1].lat, 32.011, 0.001);
    EXPECT_NEAR(route[58].lat, 51.891, 0.001);
    EXPECT_NEAR(route[118].lat, 34.951, 0.001);

    // A second run adds only another crossing, just before the one that is there.
    QList<LegPoint> again = densified(route);
    EXPECT_EQ(longitudesOf(again.sliced(57, 4)), "178.5 [-180] [-180] -179");
    again.removeAt(58);
    EXPECT_EQ(again, route);
}

TEST(DistanceUtils, EveryPointLiesOnTheGreatCircleThroughTheEnds)
{
    for (const double startLat : {-55.0, -0.0, 0.0, 40.0}) {
        for (const double endLat : {-35.0, 0.0, 40.0}) {
            for (const auto &[from, to] :
                 {std::pair(-70.0, 20.0), {20, -70}, {150, -75}, {-75, 150}}) {
                const LegPoint start{startLat, from};
                const LegPoint end{endLat, to};
                // The normal of the plane through both ends and the globe's centre is at right
                // angles to every point of their great circle. The tolerance allows for the float
                // coordinates.
                const QVector3D pole = QVector3D::normal(onTheGlobe(start), onTheGlobe(end));
                for (const LegPoint &point : densified({start, end})) {
                    ASSERT_NEAR(QVector3D::dotProduct(pole, onTheGlobe(point)), 0, 1e-5)
                        << startLat << ' ' << from << " to " << endLat << ' ' << to;
                }
            }
        }
    }
}

} // namespace
} // namespace brellix::test
