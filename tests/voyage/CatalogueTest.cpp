/*
 * Plays service replies for dictionaries, the ship list and ship particulars into the shared data
 * object, then reads back what it kept. Replies come late, empty or as timeouts, which shows which
 * request wins and how often a sign-in is asked for.
 */
#include "dto/business/ShipRecords.h"
#include "session/GClient.h"
#include "voyage/Voyage.h"

namespace brellix::test {
namespace {

constexpr char SHIPS[] = "InParamSIShipSimpleInfoQry";
constexpr char PARTICULARS[] = "InParamATEstiShipQry";

QVariant particulars(const QString &id, double ladenSpeed)
{
    // The two values of 99 sit in fields that must not be used. None of them may turn up in the
    // vessel, so reading the full speed or the laden figure by mistake makes the comparison fail.
    const OutParamATEstiShipQry ship{.shipID = id,
                                     .ladenFullSpeed = 99,
                                     .ladenEcoSpeed = ladenSpeed,
                                     .fOEcoBallast = 24,
                                     .fOEcoLaden = 26.5,
                                     .dOBallast = 0.1,
                                     .dOLaden = 99};
    return amf::Collection{{amf::toValue(ship, Platform::settings().ALIAS_PREFIX)}};
}

TEST_F(Voyage, TakesFromEachDictionaryOnlyItsOwnType)
{
    const auto entry = [](const QVariant &type, const char *id, const char *name) {
        return QVariant(QVariantMap{{"dictTypeID", type}, {"dictID", id}, {"dictName", name}});
    };
    // The type 20101 comes once as a number and once as text, and both must count as the same
    // dictionary. "Loading" has another type, so it must stay out of the units.
    const amf::Collection mixed{{entry(20101, "MT", "MT"), entry(31003, "Loading", "Loading"),
                                 entry("20101", "CBM", "m³")}};
    service.answer("InParamPAAllDictQry", mixed);
    service.answer("InParamPAAllDictQry", mixed);

    EXPECT_EQ(data.taskTypeList, QList<DictItem>({{.label = "Loading", .data = "Loading"}}));
    // Positions start at 0 in the order of the reply, with MT first; an unknown unit gives -1 and
    // an empty name.
    EXPECT_EQ(data.getQtyUintIdx("CBM"), 1);
    EXPECT_EQ(data.getQtyUintName("CBM"), "m³");
    EXPECT_EQ(data.getQtyUintIdx("Loading"), -1);
    EXPECT_EQ(data.getQtyUintName("Loading"), "");
}

TEST_F(Voyage, ListsTheShipsBehindAPlaceholder)
{
    data.doQueryShipList();
    service.answer(SHIPS, amf::Collection{{QVariantMap{{"shipID", 5}, {"shipName", "Supramax"}}}});
    // The numeric id 5 is kept as text, and the placeholder has an empty id.
    EXPECT_EQ(data.shipList(), QList<ShipItem>({{"", "Select Vessel"}, {"5", "Supramax"}}));

    Texts::setLocale(Texts::CHINESE);
    data.doQueryShipList();
    // A reply without a list still replaces the old one, leaving just the placeholder in the
    // current language.
    service.answer(SHIPS, QVariant());
    EXPECT_EQ(data.shipList(), QList<ShipItem>({{"", "选择船舶"}}));
}

TEST_F(Voyage, StartsNoChainOfSignInsThoughEachOneAsksForTheShips)
{
    service.on(SHIPS, TIMED_OUT);
    data.doQueryShipList();
    data.doQueryShipList();
    service.settle();
    // Two requests have timed out by now, yet they share one sign-in.
    ASSERT_EQ(host.signIns.size(), 1);

    data.doQueryShipList();
    host.completeSignIn();

    // The test asks three times itself, so a total of four leaves room for a single request more.
    // A chain of sign-ins would push it higher.
    EXPECT_EQ(service.calls(SHIPS).size(), 4);
    EXPECT_TRUE(host.signIns.isEmpty());
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(Voyage, TakesTheParticularsOfTheShipPickedLast)
{
    const auto pickShip = [this](const QString &id) {
        data.doQueryShipDetail(id);
        return service.lastCall(PARTICULARS);
    };
    const ServiceCall first = pickShip("1");
    // The second pick is answered first. The reply to the first then comes last and must not
    // overwrite ship 2.
    service.answer(pickShip("2"), particulars("2", 11.5));
    service.answer(first, particulars("1", 15));

    // This is a reference, so the checks at the end of the test see the vessel as it is by then.
    const VesselObject &vessel = data.estiInputData.vData;
    EXPECT_EQ(vessel, (VesselObject{.ShipID = "2",
                                    .SpeedType = "2",
                                    .SpeedLaden = 11.5,
                                    .FOBallast = 24,
                                    .FOLaden = 26.5,
                                    .DOSea = 0.1,
                                    .DOBallast = 0.1}));

    service.answer(pickShip("3"), TIMED_OUT);
    host.completeSignIn();
    // The request repeated after the sign-in is the one answered here. Its laden speed of 0 must
    // not replace the working speed, which stays at 11.5.
    service.answer(PARTICULARS, particulars("3", 0));
    // An empty pick with an empty reply leaves ship 3 in place.
    service.answer(pickShip(""), amf::Collection());
    EXPECT_EQ(vessel.ShipID, "3");
    EXPECT_EQ(data.estiInputData.shipID, "3");
    EXPECT_EQ(data.speed, 11.5);
}

} // namespace
} // namespace brellix::test
