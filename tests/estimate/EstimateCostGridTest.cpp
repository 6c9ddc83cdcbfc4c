/*
 * Checks the tree of cost items behind an estimate: setting and reading single costs, restoring
 * groups from XML and turning the checked items into an EstimateResultObject. Costs are kept as
 * text and become numbers in getCostObject, while getCostString gives back the XML of a top-level
 * item.
 */
#include "estimate/EstimateCostGrid.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brellix::test {
namespace {

TEST(EstimateCostGrid, CostsReachLeavesAndTextsReachTheTopLevel)
{
    EstimateCostGrid tree;
    tree.setDemurrageCost("800");
    tree.setItemCost("OpExpense", "1");
    tree.setItemCost("Pilotage", "2");

    EXPECT_EQ(tree.getDemurrageCost(), "800");
    // OpExpense is a group, so the cost set on it is dropped and does not appear in the cost
    // object either.
    EXPECT_EQ(tree.getItemCost("OpExpense"), "");
    EXPECT_EQ(tree.getCostObject(), EstimateResultObject{.Demurrage = 800});
    EXPECT_EQ(tree.getCostString("Demurrage"), "");
    EXPECT_EQ(tree.getCostString("HireDay"),
              R"(<item label="Hire/Day" name="HireDay" Cost="0.00" state="checked" )"
              R"(editable="true" isBranch="false"/>)");
}

TEST(EstimateCostGrid, RestoredItemsCountByTheirStateAndPrintAsTheyCame)
{
    const QString fixedCost =
        R"(<item state="schrodinger" name="FixedCost" Cost="9" note="a &amp; b">
  <item name="Store" Cost="1" state="checked"/>
  <item name="Repair" Cost="2" state="unchecked"/>
  <item name="Pilotage" Cost="3" state="checked"/>
  <item name="Bonus" Cost="" state="checked"/>
</item>)";
    EstimateCostGrid tree;

    ASSERT_TRUE(tree.setAllCost("", fixedCost, ""));

    // Repair is unchecked, the empty Bonus counts as zero and Pilotage ends up in no figure. A
    // group in the state schrodinger still counts with its own cost.
    EXPECT_EQ(tree.getCostObject(), (EstimateResultObject{.FixedCost = 9, .Store = 1}));
    EXPECT_EQ(tree.getCostString("FixedCost"), fixedCost);
    EXPECT_EQ(tree.getHireDayCost(), "0.00");
    EXPECT_EQ(tree.getHireCommCost(), "");
    tree.setItemCost("Store", "plenty");
    // A cost that is not a number turns into NaN, not into a silent zero.
    EXPECT_TRUE(std::isnan(tree.getCostObject().Store));
}

TEST(EstimateCostGrid, ComputedExpensesAreCarriedButNeverReadBack)
{
    EstimateCostGrid tree;
    tree.setOpExpense({.OpExpense = 12.5, .BunkerExpense = 10, .CEV = 2.5});

    EXPECT_EQ(tree.getItemCost("BunkerExpense"), "10");
    EXPECT_EQ(tree.getItemCost("PortCharge"), "0");
    // BunkerExpense is in the tree but not in the result, so a later calculation cannot take an
    // old computed amount for an entered one.
    EXPECT_EQ(tree.getCostObject(), (EstimateResultObject{.OpExpense = 12.5, .CEV = 2.5}));
}

TEST(EstimateCostGrid, ATextThatIsNotXmlChangesNothing)
{
    for (const char *bad :
         {"<item>", "<item/></item>", "no markup", "<item a='&b;'/>", "</items><items>"}) {
        // The first text is valid, yet it must not be applied when the second fails: the tree
        // changes as a whole or not at all.
        EstimateCostGrid tree;
        EXPECT_FALSE(tree.setAllCost("<item/>", bad, "")) << bad;
        EXPECT_EQ(tree, EstimateCostGrid()) << bad;
    }
}

} // namespace
} // namespace brellix::test
