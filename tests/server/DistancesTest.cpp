/*
 * Asks a real service for sea routes between ports and checks the legs, distances and refusals in
 * its JSON replies. The fixture gives the service a small table of three ports, restarts it and
 * signs in as a guest, and the tests then go through request or calculate. The first keeps the
 * fault text, the second keeps only the JSON. Ids of route points are looked up by name from the
 * service, so the tests need not know them.
 */
#include "dto/business/RouteRecords.h"
#include "server/ServiceTest.h"

#include <QJsonArray>
#include <QJsonDocument>

using testing::Contains;
using testing::HasSubstr;

namespace brellix::test {
namespace {

const QString SUEZ_CODE = "23048";

struct DistancesTest : ServiceTest
{
    DistancesTest()
    {
        // The service is already running when this body starts, hence the restart after the file
        // is put in place. The sign-in comes last, so that its session belongs to the restarted
        // service.
        service.putFile("ports.csv", "id,name,country,lat,lon\n"
                                     "1,Rotterdam,NL,51.95,4.05\n"
                                     "2,Singapore,SG,1.25,103.83\n"
                                     "3,Odesa,UA,46.5,30.75\n");
        service.restart();
        signInGuest();
    }

    static Outcome request(const QString &ports, const QString &exclusions = "")
    {
        return ask<ATServiceLocator>(
            InParamATCalcDis4Mobile{.PortStr = ports, .ExcRoutePoint = exclusions});
    }

    // A call that ends in a fault gives an empty document, whose members are undefined. Comparing
    // "success" with false therefore passes only when the service really replied with false.
    static QJsonDocument calculate(const QString &ports, const QString &exclusions = "")
    {
        return QJsonDocument::fromJson(request(ports, exclusions).result.toByteArray());
    }

    // Takes the first point whose name starts with the text, so "Suez" finds "Suez Canal". It
    // throws when there is none, which ends the test before it compares against nothing.
    static OutParamSPRoutePointQry routePointNamed(const QString &name)
    {
        for (const QVariant &item : ask<SPServiceLocator>(InParamSPRoutePointQry()).items()) {
            if (amf::member(item, "routePointName").toString().startsWith(name))
                return amf::fromValue<OutParamSPRoutePointQry>(item).value();
        }
        throw std::runtime_error("There is no such route point");
    }

    /// The type, code and name of each point.
    static QStringList pointsOf(const QJsonValue &leg)
    {
        QStringList points;
        for (const QJsonValue point : leg["route"].toArray())
            points.append(point["wt"].toString() + ' ' + point["wc"].toString() + ' '
                          + point["wn"].toString());
        return points;
    }

    // Adds up the great-circle arcs between neighbouring points by the spherical law of cosines. A
    // minute of arc is a nautical mile, so the degrees are multiplied by 60: two points on the
    // equator one degree apart give 60. Fewer than two points give 0.
    static double sumOfArcs(const QJsonValue &leg)
    {
        const QJsonArray route = leg["route"].toArray();
        const auto angle = [&](qsizetype i, const char *name) {
            return qDegreesToRadians(route.at(i)[name].toDouble());
        };
        double sum = 0;
        for (qsizetype i = 1; i < route.size(); ++i) {
            const double from = angle(i - 1, "lat"), to = angle(i, "lat");
            const double across = std::cos(angle(i, "lon") - angle(i - 1, "lon"));
            // For two equal points rounding can lift the cosine just above 1, where acos gives NaN
            // and would spoil the sum.
            sum += std::acos(std::min(1.0, sin(from) * sin(to) + cos(from) * cos(to) * across));
        }
        return qRadiansToDegrees(sum) * 60;
    }
};

TEST_F(DistancesTest, AnswersOneLegForEachPairOfPorts)
{
    // Four ports make three legs: 1 to 2, 2 to 2 and 2 to 3. The middle one stays in the reply
    // with distance 0, so legs can be matched to pairs by position.
    const QJsonDocument reply = calculate("1,2,2,3");
    ASSERT_TRUE(reply["success"].toBool());
    const QJsonValue legs = reply["routePoints"];
    ASSERT_EQ(legs.toArray().size(), 3);

    const QStringList outward = pointsOf(legs[0]);
    EXPECT_EQ(outward.first(), "0 1 Rotterdam");
    EXPECT_EQ(outward.last(), "0 2 Singapore");
    EXPECT_THAT(outward, Contains("2 " + *routePointNamed("Suez").routePointID + " Suez Canal"));
    EXPECT_NEAR(legs[0]["distance"].toDouble(), sumOfArcs(legs[0]), 0.1);

    EXPECT_EQ(legs[1]["distance"], 0);
    EXPECT_EQ(pointsOf(legs[2]).last(), "0 3 Odesa");
}

TEST_F(DistancesTest, ARoutePointCanBeClosedOrBeAViaPoint)
{
    const OutParamSPRoutePointQry suez = routePointNamed("Suez");
    EXPECT_EQ(suez.wayPointID, SUEZ_CODE);
    EXPECT_NEAR(suez.longitude->toDouble(), 32.4, 0.5);
    EXPECT_GE(suez.remark->toInt(), 1);

    const QString closed = "-2,25091,61705," + SUEZ_CODE;
    EXPECT_GT(calculate("1,2", closed)["routePoints"][0]["distance"].toDouble(), 11'000);

    // The same exclusions apply, yet a closed point that is named as a stop is still reached: it
    // ends the first leg and begins the second.
    const QJsonValue legs = calculate("1," + *suez.routePointID + ",2", closed)["routePoints"];
    const QString via = "2 " + *suez.routePointID + " Suez Canal";
    ASSERT_EQ(legs.toArray().size(), 2);
    EXPECT_EQ(pointsOf(legs[0]).last(), via);
    EXPECT_EQ(pointsOf(legs[1]).first(), via);
}

TEST_F(DistancesTest, FailsWhereThereIsNoVoyage)
{
    // The list is empty, has a single port, names a port that is not in the table, or has an empty
    // entry between commas.
    for (const char *ports : {"", "1", "1,4", "1,,2", "1,RP0"})
        EXPECT_EQ(calculate(ports)["success"], false) << ports;
    EXPECT_EQ(calculate("1,3", *routePointNamed("Bosporus").wayPointID)["success"], false);

    // This makes 99 entries and one more, exactly 100. One entry further the call ends in a fault,
    // and not in a reply whose "success" is false.
    const QString hundredPorts = QString("1,").repeated(99) + "1";
    EXPECT_EQ(calculate(hundredPorts)["success"], true);
    EXPECT_THAT(request(hundredPorts + ",1").fault, HasSubstr("at most 100 ports"));
}

TEST_F(DistancesTest, TakesEveryPassageClosedButRefusesFarLongerExclusions)
{
    QStringList everything{"-1", "-2"};
    for (const QVariant &item : ask<SPServiceLocator>(InParamSPRoutePointQry()).items())
        everything.append(amf::member(item, "wayPointID").toString());
    const QString closed = everything.join(',');
    EXPECT_EQ(request("1,2", closed).fault, "");

    // The quotient is rounded down, so one more copy is added to pass the limit. With 300
    // characters, 14 copies of 301 make 4214.
    const QString tooLong = (closed + ',').repeated(4096 / closed.size() + 1);
    EXPECT_THAT(request("1,2", tooLong).fault, HasSubstr("at most 4096 characters"));
}

} // namespace
} // namespace brellix::test
