/*
 * Checks how the reply of the distance service is read into route legs and how the legs are
 * written into a saved estimate. The reader takes a reply whole or not at all, so one bad leg
 * leaves no route with a gap in it. The writer keeps members that the program does not know.
 */
#include "estimate/RouteLeg.h"

#include "support/Printers.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace brellix::test {
namespace {

QString replyWith(const QString &legs)
{
    return R"({"success": true, "routePoints": [)" + legs + "]}";
}

TEST(RouteLeg, IsSavedWithWhatTheServiceSaidAndWhatWasAdded)
{
    auto legs = readDistanceReply(replyWith(R"({"distance": 120.5, "eca": 3, "route": [
        {"lat": 0, "lon": 1, "wt": 0, "wn": "A", "wc": 1000000, "depth": 9},
        {"lat": 1, "lon": 1.5, "wt": "0", "wn": "B", "wc": "7"}]})"));
    ASSERT_TRUE(legs);
    legs->first().route.insert(1, {.lat = 0.5, .lon = 1.25, .wt = POINT_TYPE_GREAT_CIRCLE});

    // The unknown eca and depth survive, and wt and wc become texts whichever form they came in:
    // 1000000 must not turn into 1e+06. The inserted point has a gVal instead of a wc.
    EXPECT_EQ(QJsonDocument(legsToJson(*legs)).toJson(QJsonDocument::Compact),
              R"([{"distance":120.5,"eca":3,"route":[)"
              R"({"depth":9,"lat":0,"lon":1,"wc":"1000000","wn":"A","wt":"0"},)"
              R"({"gVal":0,"lat":0.5,"lon":1.25,"wn":"","wt":"11"},)"
              R"({"lat":1,"lon":1.5,"wc":"7","wn":"B","wt":"0"}]}])");
}

TEST(RouteLeg, OneUnreadableLegSpoilsTheReply)
{
    // A distance of 0 is valid, so the first bad leg below fails for lacking a distance, not for
    // having none to sail.
    const QString good = R"({"distance": 0, "route": [{"lat": 1, "lon": 2}]})";
    ASSERT_TRUE(readDistanceReply(replyWith(good)));

    for (const char *bad : {
             R"({"route": [{"lat": 1, "lon": 2}]})",
             R"({"distance": "far", "route": [{"lat": 1, "lon": 2}]})",
             R"({"distance": -1, "route": [{"lat": 1, "lon": 2}]})",
             R"({"distance": 5, "route": []})",
             R"({"distance": 5})",
             R"({"distance": 5, "route": [{"lat": 1}]})",
             R"({"distance": 5, "route": [{"lat": 1, "lon": 1e12}]})",
             "null",
         })
        EXPECT_FALSE(readDistanceReply(replyWith(good + ',' + bad))) << bad;

    // The legs are good here, but a reply that reports no success is refused all the same.
    EXPECT_FALSE(readDistanceReply(replyWith(good).replace("true", "false")));
    EXPECT_FALSE(readDistanceReply(R"({"success": true})"));
    EXPECT_FALSE(readDistanceReply("<html>"));
}

} // namespace
} // namespace brellix::test
