/*
 * Compares the results of calculateResult with amounts worked out by hand, to the last digit. Some
 * tests change a detail of workedExample(); others build an input that isolates one rule, such as
 * which legs are laden or what is rounded first. calculateResult also writes into the cost grid of
 * the input it is given, so a second call on the same input starts from a grid that the first has
 * touched.
 */
#include "estimate/Calculation.h"

#include "estimate/WorkedExample.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brellix::test {
namespace {

// Going through the meta properties means that a new figure is compared without a change here. A
// figure left out of the expected object must have its default value.
void expectFigures(const EstimateResultObject &actual, const EstimateResultObject &expected)
{
    for (const QMetaProperty &figure : fieldsOf<EstimateResultObject>()) {
        EXPECT_EQ(figure.readOnGadget(&actual).toDouble(),
                  figure.readOnGadget(&expected).toDouble())
            << figure.name();
    }
}

// The sea margin of 1.4 days is shared out by length of leg, 1.0 to the ten laden days and 0.4 to
// the four in ballast, which gives 11 x 30 = 330 t and 4.4 x 25 = 110 t of FO.
TEST(Calculation, WorkedExampleComesOutToTheCent)
{
    EstiInputData input = workedExample();
    // A row without a port counts for nothing, whatever has been typed into it.
    input.pData.insert(2, {.SeaDays = 9, .PortWorkDays = 9, .PortCharge = 9});

    // clang-format off
    expectFigures(calculateResult(input), {
        .TTLDays = 23.4, .SeaDays = 15.4, .PortIdleDays = 2, .PortWorkDays = 6,
        .FOPrice = 450, .DOPrice = 700, .FOConsumption = 476, .DOConsumption = 41.8,
        .FOSeaBlstCons = 110, .FOSeaLadenCons = 330, .FOPortIdleCons = 6, .FOPortWorkCons = 30,
        .DOSeaCons = 30.8, .DOPortIdleCons = 2, .DOPortWorkCons = 9,
        .FOExpense = 214'200, .DOExpense = 29'260,
        .FOSeaBlstExp = 49'500, .FOSeaLadenExp = 148'500,
        .FOPortIdleExp = 2700, .FOPortWorkExp = 13'500,
        .DOSeaExp = 21'560, .DOPortIdleExp = 1400, .DOPortWorkExp = 6300,
        .HireDay = 280'800, .OpExpense = 305'960, .BunkerExpense = 243'460, .PortCharge = 35'000,
        .AddComm = 15'000, .Brokerage = 7500, .Demurrage = 5000, .Dispatch = 2000, .OpOther = 3000,
        .FixedCost = 30'000, .CrewWages = 22'000, .FixedOther = 8000,
        .TTLRevenue = 600'000, .OpProfit = 294'040, .HirePerDay = 12'565.81,
        .TTLExpense = 599'630, .Profit = 370, .CEV = 1000, .ILOHC = 4000, .HireComm = 10'530});
    // clang-format on
}

TEST(Calculation, TaxBallastBonusCapitalCostAndWorkMarginLowerTheProfit)
{
    EstiInputData input = workedExample();
    input.cData.append(CargoObject{.FrtTax = 100});
    input.ballastBonus = 2000;
    // Capital costs are entered per month of 30 days, so 3000 x 23.4 / 30 = 2340 falls on this
    // voyage.
    input.estimateCostGrid.setItemCost("Interest", "3000");
    EXPECT_EQ(calculateResult(input).Profit, 370 - 100 - 2000 - 2340);

    input = workedExample();
    input.marginWorkDays = 1;
    EXPECT_EQ(calculateResult(input).Profit, 370 - 5 * 450 - 1.5 * 700 - 11'550 - 1000);
}

// Loading and an empty task leave the ship laden, Discharging leaves it in ballast, and Routing
// and Ballast keep the state it came in. It starts in ballast, so in the first case the legs of 10
// and 1000 days, each after a loading, make 1010 laden days.
TEST(Calculation, ALegIsSailedAsThePortBeforeItLeftTheShip)
{
    // The legs take 1, 10, 100 and 1000 days, so each digit of a sum tells of one leg.
    const std::pair<QStringList, double> cases[] = {
        {{"Loading", "Discharging", "Loading", "Discharging"}, 1010},
        {{"", "Routing", "Ballast", "Discharging"}, 1110},
        {{"Ballast", "Routing", "Loading", "Loading"}, 1000},
    };
    for (const auto &[tasks, ladenDays] : cases) {
        EstiInputData input{.vData = {.FOBallast = 1, .FOLaden = 1}};
        for (const QString &task : tasks)
            input.pData.append(
                {.TaskType = task, .PortID = "P", .SeaDays = std::pow(10, input.pData.size())});

        const EstimateResultObject result = calculateResult(input);
        EXPECT_EQ(result.FOSeaLadenCons, ladenDays);
        EXPECT_EQ(result.FOSeaBlstCons, 1111 - ladenDays);
    }
}

TEST(Calculation, WithoutLegsNothingIsDividedByZero)
{
    EstiInputData input{.hireFee = 9000, .vData = {.FOBallast = 25, .DOSea = 2}, .cData = {{}}};
    expectFigures(calculateResult(input), {});

    input.cData = {{.Revenue = 500}};
    EXPECT_EQ(calculateResult(input).HirePerDay, 0);

    // There is no leg to share the sea margin, so it burns no FO and the 5 t come from the working
    // day alone. DO goes by the total of sea days: 2 x 2 = 4 t.
    input.marginSeaDays = 2;
    input.marginWorkDays = 1;
    input.vData.FOPortWork = 5;
    const EstimateResultObject result = calculateResult(input);
    EXPECT_EQ(std::tuple(result.SeaDays, result.FOConsumption, result.DOConsumption),
              std::tuple(2, 5, 4));
}

TEST(Calculation, UncheckedItemsDoNotCount)
{
    EstiInputData input = workedExample();
    // The restored groups replace the old ones: the fixed costs, and items such as ILOHC that this
    // text lacks, no longer count. Bunkers, port charges and commissions count without an item
    // here.
    input.estimateCostGrid.setAllCost(R"(<item name="OpExpense" state="schrodinger">
                                             <item name="Demurrage" state="unchecked" editable="true"/>
                                             <item name="CEV" state="checked" editable="true"/>
                                         </item>)",
                                      "", "", R"(<item name="HireDay" state="unchecked"/>)");

    const EstimateResultObject result = calculateResult(input);

    EXPECT_EQ(std::tuple(result.HireDay, result.HireComm, result.Demurrage), std::tuple(0, 0, 0));
    EXPECT_EQ(result.TTLExpense, 243'460 + 35'000 + 15'000 + 7500 + 1000);
}

TEST(Calculation, RoundsThePricesFirstAndEverythingElseLast)
{
    EstiInputData input{.foPrice = 0.004,
                        .doPrice = qQNaN(),
                        .hireFee = 1,
                        .hireComm = 0.5,
                        .cev = 0.0625,
                        .vData = {.FOPortIdle = 1000},
                        .cData = {{.Revenue = 1235.615}},
                        .pData = {{.PortID = "A", .PortIdleDays = 1, .PortCharge = 1234.56}}};

    const EstimateResultObject result = calculateResult(input);

    // The FO price of 0.004 becomes 0 before it meets the 1000 t; rounding the product instead
    // would give 4. The NaN price does not spread.
    EXPECT_EQ(result.BunkerExpense, 0);
    EXPECT_EQ(result.PortCharge, 1234.6);
    EXPECT_EQ(result.CEV, 0.0625);
    // The total adds unrounded parts: 1234.56 + 0.0625 + 1 - 0.005 = 1235.6175. Starting from the
    // rounded port charge would give 1235.66.
    EXPECT_EQ(result.TTLExpense, 1235.62);
    EXPECT_EQ(result.Profit, 0);
    // The raw profit is 1235.615 - 1235.6175 = -0.0025, which plain rounding would turn into a
    // negative zero.
    EXPECT_FALSE(std::signbit(result.Profit));
    EXPECT_EQ(input.estimateCostGrid.getHireCommCost(), "0.005");
}

} // namespace
} // namespace brellix::test
