/*
 * Turns the entered figures of a voyage into its result by passing one Result through a fixed
 * chain of steps, in which later steps build on what earlier ones left there. Cargo and port rows
 * are summed first, then the margins are added and the days totalled; only after that can bunkers
 * be priced, costs charged and the balance struck. Lists of member pointers let one loop copy, sum
 * or round many figures. The entered costs take a detour through the input's cost tree, which is
 * why the input is not const. Rounding comes last, except for the bunker prices.
 */
#include "estimate/Calculation.h"

#include "utils/NumberUtils.h"

namespace brellix {
namespace {

using Result = EstimateResultObject;
using Figures = std::initializer_list<double Result::*>;

constexpr double DAYS_PER_MONTH = 30;

// The sum of these items is not used, because strikeBalance() subtracts one of them and adds the
// others.
constexpr Figures ENTERED_ITEMS = {&Result::Demurrage, &Result::Dispatch, &Result::OpOther,
                                   &Result::CEV,       &Result::ILOHC,    &Result::BallastBonus};

constexpr Figures FIXED_ITEMS = {
    &Result::CrewWages,      &Result::Bonus,     &Result::Provisions, &Result::Communication,
    &Result::Insurance,      &Result::Store,     &Result::Repair,     &Result::LubOil,
    &Result::Administration, &Result::FixedOther};

constexpr Figures CAPITAL_ITEMS = {&Result::Deprecation, &Result::Repayment, &Result::Interest};

// A newly added computed figure stays unrounded unless it is listed here. PortCharge is absent
// because it has its own precision, and the two prices because priceBunkers() has already rounded
// them.
constexpr Figures ROUNDED_TO_TWO_DECIMALS = {
    &Result::TTLDays,        &Result::SeaDays,        &Result::PortIdleDays,
    &Result::PortWorkDays,   &Result::FOConsumption,  &Result::DOConsumption,
    &Result::FOSeaBlstCons,  &Result::FOSeaLadenCons, &Result::FOPortIdleCons,
    &Result::FOPortWorkCons, &Result::DOSeaCons,      &Result::DOPortIdleCons,
    &Result::DOPortWorkCons, &Result::FOExpense,      &Result::DOExpense,
    &Result::FOSeaBlstExp,   &Result::FOSeaLadenExp,  &Result::FOPortIdleExp,
    &Result::FOPortWorkExp,  &Result::DOSeaExp,       &Result::DOPortIdleExp,
    &Result::DOPortWorkExp,  &Result::BunkerExpense,  &Result::TTLRevenue,
    &Result::AddComm,        &Result::Brokerage,      &Result::FreightTax,
    &Result::HireDay,        &Result::HireComm,       &Result::OpExpense,
    &Result::FixedCost,      &Result::CapitalCost,    &Result::OpProfit,
    &Result::HirePerDay,     &Result::TTLExpense,     &Result::Profit};

void addCargo(const EstiInputData &input, Result &result)
{
    for (const CargoObject &cargo : input.cData) {
        if (!isValidCargoRow(cargo))
            continue;
        // Revenue and deductions are taken as the row holds them, not worked out from quantity and
        // rates, so they must be up to date before the call.
        result.TTLRevenue += cargo.Revenue;
        result.AddComm += cargo.AddComm;
        result.Brokerage += cargo.Brokerage;
        result.FreightTax += cargo.FrtTax;
    }
}

// Serves each port and then the margins, so both are charged at the same daily rates.
void addStay(const VesselObject &vessel, double idleDays, double workDays, Result &result)
{
    result.PortIdleDays += idleDays;
    result.PortWorkDays += workDays;
    result.FOPortIdleCons += idleDays * vessel.FOPortIdle;
    result.FOPortWorkCons += workDays * vessel.FOPortWork;
    result.DOPortIdleCons += idleDays * vessel.DOPortIdle;
    result.DOPortWorkCons += workDays * vessel.DOPortWork;
}

void addLeg(const VesselObject &vessel, double days, bool laden, Result &result)
{
    result.SeaDays += days;
    if (laden)
        result.FOSeaLadenCons += days * vessel.FOLaden;
    else
        result.FOSeaBlstCons += days * vessel.FOBallast;
    result.DOSeaCons += days * vessel.DOSea;
}

void addRotation(const EstiInputData &input, Result &result)
{
    // The voyage starts in ballast. With 2 sea days to a loading port, 5 to a discharging port and
    // 1 to a third port, 2 days are in ballast, 5 laden and 1 in ballast.
    bool laden = false;
    for (const PortObject &port : input.pData) {
        if (!isValidPortRow(port))
            continue;
        // A row's sea days lie before its port, so its task changes only the legs that follow.
        addLeg(input.vData, port.SeaDays, laden, result);
        addStay(input.vData, port.PortIdleDays, port.PortWorkDays, result);
        result.PortCharge += port.PortCharge;
        // A row without a task counts as loading. Any other task leaves the state alone, so a stop
        // between loading and discharging keeps the vessel laden.
        if (port.TaskType == PortObject::TASK_LOADING || port.TaskType.isEmpty())
            laden = true;
        else if (port.TaskType == PortObject::TASK_DISCHARGING)
            laden = false;
    }
}

void addMargins(const EstiInputData &input, Result &result)
{
    // The sea margin is laden and in ballast in the same proportion as the legs.
    if (result.SeaDays > 0) {
        // With 8 laden days, 2 in ballast and a margin of 1, each sum grows by a tenth, which is
        // 0.8 and 0.2 days of fuel. SeaDays must still exclude the margin here, so it is raised
        // only afterwards.
        result.FOSeaLadenCons += result.FOSeaLadenCons * input.marginSeaDays / result.SeaDays;
        result.FOSeaBlstCons += result.FOSeaBlstCons * input.marginSeaDays / result.SeaDays;
    }
    // DOSea is one rate for both states, so this margin needs no split.
    result.DOSeaCons += input.marginSeaDays * input.vData.DOSea;
    result.SeaDays += input.marginSeaDays;
    addStay(input.vData, input.marginIdleDays, input.marginWorkDays, result);
}

void priceBunkers(const EstiInputData &input, Result &result)
{
    // Rounded before it is multiplied, so the expenses rest on the very price that the result
    // reports.
    result.FOPrice = NumberUtils::round(input.foPrice, 2);
    result.FOConsumption = result.FOSeaLadenCons + result.FOSeaBlstCons + result.FOPortIdleCons
                           + result.FOPortWorkCons;
    result.FOExpense = result.FOPrice * result.FOConsumption;
    result.FOSeaBlstExp = result.FOPrice * result.FOSeaBlstCons;
    result.FOSeaLadenExp = result.FOPrice * result.FOSeaLadenCons;
    result.FOPortIdleExp = result.FOPrice * result.FOPortIdleCons;
    result.FOPortWorkExp = result.FOPrice * result.FOPortWorkCons;

    result.DOPrice = NumberUtils::round(input.doPrice, 2);
    result.DOConsumption = result.DOSeaCons + result.DOPortIdleCons + result.DOPortWorkCons;
    result.DOExpense = result.DOPrice * result.DOConsumption;
    result.DOSeaExp = result.DOPrice * result.DOSeaCons;
    result.DOPortIdleExp = result.DOPrice * result.DOPortIdleCons;
    result.DOPortWorkExp = result.DOPrice * result.DOPortWorkCons;

    result.BunkerExpense = result.FOExpense + result.DOExpense;
}

/// Returns the sum of the items.
double copyItems(Figures items, const Result &counted, Result &result)
{
    double sum = 0;
    for (const auto item : items) {
        // Copies just the listed members, since assigning the whole of `counted` would overwrite
        // the days and bunker figures already in `result`.
        result.*item = counted.*item;
        sum += counted.*item;
    }
    return sum;
}

/// The entered costs pass through the tree, whose states decide which of them count.
void addCosts(EstiInputData &input, Result &result)
{
    // Must come before getCostObject(), or the tree would count amounts from before this call.
    writeEnteredCosts(input);
    const Result counted = input.estimateCostGrid.getCostObject();
    copyItems(ENTERED_ITEMS, counted, result);
    result.FixedCost = copyItems(FIXED_ITEMS, counted, result);
    result.CapitalCost = copyItems(CAPITAL_ITEMS, counted, result);
    // The tree holds the hire for one day; from here on HireDay is that for the whole voyage. At
    // 10,000 a day, 20.5 days make 205,000, and a commission of 3.75 % on it is 7,687.50.
    result.HireDay = counted.HireDay * result.TTLDays;
    result.HireComm = result.HireDay * input.hireComm / 100;
    // Written after the tree has been read: the balance takes the commission from `result`, not
    // from the tree.
    input.estimateCostGrid.setHireCommCost(NumberUtils::toText(result.HireComm));
}

void strikeBalance(Result &result)
{
    // Demurrage is earned, so it alone lowers the expense.
    result.OpExpense = result.BunkerExpense + result.PortCharge - result.Demurrage + result.Dispatch
                       + result.AddComm + result.Brokerage + result.FreightTax + result.OpOther
                       + result.CEV + result.ILOHC + result.BallastBonus;
    // Hire, fixed and capital costs are not yet deducted here.
    result.OpProfit = result.TTLRevenue - result.OpExpense;
    // The daily hire that this profit could just pay, or 0 for a voyage without days, which avoids
    // dividing by zero.
    result.HirePerDay = result.TTLDays > 0 ? result.OpProfit / result.TTLDays : 0;

    // Fixed and capital costs are amounts per month: 90,000 over 20 days counts as 60,000.
    const double monthlyCostShare =
        (result.FixedCost + result.CapitalCost) * result.TTLDays / DAYS_PER_MONTH;
    // The commission is a rebate on the hire, so it lowers the expense.
    result.TTLExpense = result.OpExpense + monthlyCostShare + result.HireDay - result.HireComm;
    result.Profit = result.TTLRevenue - result.TTLExpense;
}

} // namespace

void writeEnteredCosts(EstiInputData &input)
{
    using NumberUtils::toText;
    EstimateCostGrid &tree = input.estimateCostGrid;
    tree.setDemurrageCost(toText(input.demurrage));
    tree.setDispatchCost(toText(input.dispatch));
    tree.setOpOtherCost(toText(input.otherFee));
    // This is the hire per day. Its commission depends on the voyage's length, so addCosts()
    // writes that later.
    tree.setHireDayCost(toText(input.hireFee));
    tree.setCEVCost(toText(input.cev));
    tree.setILOHCCost(toText(input.ilohc));
    tree.setBallastBonusCost(toText(input.ballastBonus));
}

EstimateResultObject calculateResult(EstiInputData &input)
{
    Result result;
    addCargo(input, result);
    addRotation(input, result);
    addMargins(input, result);
    // Must follow addMargins(), which still raises all three kinds of days, and precede addCosts()
    // and strikeBalance(), which use the total.
    result.TTLDays = result.SeaDays + result.PortIdleDays + result.PortWorkDays;
    priceBunkers(input, result);
    addCosts(input, result);
    strikeBalance(result);
    setFixedDecimal(result);
    return result;
}

void setFixedDecimal(EstimateResultObject &result)
{
    // Each figure is rounded by itself, so rounded parts may not add up to their rounded total:
    // 0.004 twice gives 0 and 0, but 0.008 gives 0.01.
    for (const auto figure : ROUNDED_TO_TWO_DECIMALS)
        result.*figure = NumberUtils::round(result.*figure, 2);
    result.PortCharge = NumberUtils::round(result.PortCharge, 1);
}

bool isValidCargoRow(const CargoObject &row)
{
    // A new row draws its own uid, so this row's uid is put into the blank one; otherwise even an
    // untouched row would differ.
    return row != CargoObject{.uid = row.uid};
}

bool isValidPortRow(const PortObject &row)
{
    return !row.PortID.isEmpty();
}

} // namespace brellix
