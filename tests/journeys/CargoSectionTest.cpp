#include "journeys/ThreePorts.h"

using testing::ElementsAre;

namespace brellix::test {
namespace {

TEST_P(EveryPhone, ACargoIsEnteredAndItsAmountsFollow)
{
    ThreePorts user(GetParam());
    user.tap("nextBtn");
    user.screenshot("cargo-empty");
    user.fill("nameBox", " Iron ore ");
    user.tap("lPortCallout");
    user.pick("Santos");
    user.tap("dPortCallout");
    user.pick("Singapore");
    user.tap("qUnitBtn");
    user.pick("LT");
    user.screenshot("cargo-units");
    user.tap("qUnitBtn");

    user.enterNumber("addCommBox", "7");
    user.enterNumber("qtyBox", "55000");
    user.enterNumber("frtBox", "21.125");
    EXPECT_EQ(user.text("revenueBox"), "1161875.00");
    user.enterNumber("brokerageBox", "1.125");
    user.enterNumber("taxBox", "2");
    user.screenshot("cargo-keypad");

    const CargoObject cargo = openEstimate().cData[0];
    EXPECT_THAT(QStringList({cargo.Cargo, cargo.From, cargo.To, cargo.ToName, cargo.QtyUnit}),
                ElementsAre("Iron ore", "104", "1005", "Singapore", "LT"));
    EXPECT_DOUBLE_EQ(cargo.AddComm, 81'331.25);
    EXPECT_DOUBLE_EQ(cargo.Brokerage, 13'071.09375);
    EXPECT_DOUBLE_EQ(cargo.FrtTax, 23'237.5);

    user.tap("addCargoBtn");
    EXPECT_FALSE(user.shows("numberKeyboard"));
    EXPECT_THAT(user.texts("addCommBox"), ElementsAre("7", "0"));
    EXPECT_THAT(user.texts("brokerageBox"), ElementsAre("1.125", "0"));
    user.screenshot("cargo");
}

TEST(CargoSection, OnlyAChangedRevenueReplacesQuantityAndFreight)
{
    ThreePorts user;
    user.tap("tab3");
    user.enterNumber("addCommBox", "2.5");
    user.enterNumber("qtyBox", "200.5");
    user.enterNumber("frtBox", "4.501");
    const CargoObject computed = openEstimate().cData[0];
    user.tap("revenueBox");
    user.tap("keyprev");
    user.tap("keynext");
    EXPECT_EQ(openEstimate().cData[0], computed);

    user.enterNumber("revenueBox", "800.5");
    EXPECT_EQ(user.text("revenueBox"), "800.5");
    EXPECT_EQ(user.text("qtyBox"), "0.00");
    EXPECT_EQ(openEstimate().cData[0].Freight, 0);

    user.enterNumber("frtBox", "9");
    EXPECT_EQ(user.text("revenueBox"), "800.50");
    EXPECT_DOUBLE_EQ(openEstimate().cData[0].AddComm, 20.0125);
}

TEST(CargoSection, RowsAreAddedMovedAndDeleted)
{
    ThreePorts user;
    user.tap("tab3");
    user.fill("nameBox", "Coal");
    user.enterNumber("qtyBox", "100");
    user.pickAction("cargoRow[0]", "insertCargo");
    user.fill("cargoRow[0]/nameBox", "Salt");
    user.pickAction("cargoRow[0]", "newCargo");
    user.pickAction("cargoRow[2]", "moveUpRow");
    user.pickAction("cargoRow[0]", "moveDownRow");
    EXPECT_THAT(user.texts("nameBox"), ElementsAre("", "Salt", "Coal"));
    EXPECT_THAT(user.texts("qtyBox"), ElementsAre("0", "0", "100"));

    user.pickAction("cargoRow[1]", "deleteRow");
    EXPECT_THAT(user.texts("noBox"), ElementsAre("Cargo 1", "Cargo 2"));
    EXPECT_EQ(openEstimate().cData[1].no, 2);
    user.pickAction("cargoRow[0]", "deleteRow");
    user.pickAction("cargoRow[0]", "deleteRow");
    EXPECT_THAT(user.texts("nameBox"), ElementsAre(""));
}

TEST(CargoSection, OffersThePortsOfTheRotation)
{
    ThreePorts user;
    user.tap("tab3");
    user.tap("dPortCallout");
    user.pick("Singapore");
    user.tap("backBtn");
    user.pickAction("portRow[2]", "deleteRow");
    user.tap("tab3");
    EXPECT_EQ(user.text("dPortCallout"), Texts::get("dPromptPort"));
    EXPECT_FALSE(user.shows("addCargoBtn"));
    user.tap("lPortCallout");
    EXPECT_THAT(user.texts("pickRow"), ElementsAre("Rotterdam", "Santos"));
    user.tap("lPortCallout");

    user.tap("tab2");
    user.pickAction("portRow[1]", "deleteRow");
    user.tap("tab3");
    EXPECT_FALSE(user.property("lPortCallout", "enabled").toBool());
}

} // namespace
} // namespace brellix::test
