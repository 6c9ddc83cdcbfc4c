#pragma once

#include "utils/Record.h"

namespace brellix {

/// The figures of one estimate. Their names are keys of the saved document and name the items of
/// the cost tree, so even their spelling must stay.
struct EstimateResultObject
{
    Q_GADGET

public:
    RECORD_FIELD(double, TTLDays) = 0;
    RECORD_FIELD(double, SeaDays) = 0;
    RECORD_FIELD(double, PortIdleDays) = 0;
    RECORD_FIELD(double, PortWorkDays) = 0;

    // Money per tonne of fuel oil and of diesel oil.
    RECORD_FIELD(double, FOPrice) = 0;
    RECORD_FIELD(double, DOPrice) = 0;

    // Tonnes burnt.
    RECORD_FIELD(double, FOConsumption) = 0;
    RECORD_FIELD(double, DOConsumption) = 0;
    RECORD_FIELD(double, FOSeaBlstCons) = 0;
    RECORD_FIELD(double, FOSeaLadenCons) = 0;
    RECORD_FIELD(double, FOPortIdleCons) = 0;
    RECORD_FIELD(double, FOPortWorkCons) = 0;
    RECORD_FIELD(double, DOSeaCons) = 0;
    RECORD_FIELD(double, DOPortIdleCons) = 0;
    RECORD_FIELD(double, DOPortWorkCons) = 0;

    // What those tonnes cost.
    RECORD_FIELD(double, FOExpense) = 0;
    RECORD_FIELD(double, DOExpense) = 0;
    RECORD_FIELD(double, FOSeaBlstExp) = 0;
    RECORD_FIELD(double, FOSeaLadenExp) = 0;
    RECORD_FIELD(double, FOPortIdleExp) = 0;
    RECORD_FIELD(double, FOPortWorkExp) = 0;
    RECORD_FIELD(double, DOSeaExp) = 0;
    RECORD_FIELD(double, DOPortIdleExp) = 0;
    RECORD_FIELD(double, DOPortWorkExp) = 0;

    /// The hire of the whole voyage; in the cost tree, the hire per day.
    RECORD_FIELD(double, HireDay) = 0;

    RECORD_FIELD(double, OpExpense) = 0;
    RECORD_FIELD(double, BunkerExpense) = 0;
    RECORD_FIELD(double, PortCharge) = 0;
    RECORD_FIELD(double, AddComm) = 0;
    RECORD_FIELD(double, Brokerage) = 0;
    RECORD_FIELD(double, FreightTax) = 0;
    RECORD_FIELD(double, Demurrage) = 0;
    RECORD_FIELD(double, Dispatch) = 0;
    RECORD_FIELD(double, OpOther) = 0;

    // Money per month of 30 days: each total, then its items.
    RECORD_FIELD(double, FixedCost) = 0;
    RECORD_FIELD(double, CrewWages) = 0;
    RECORD_FIELD(double, Bonus) = 0;
    RECORD_FIELD(double, Provisions) = 0;
    RECORD_FIELD(double, Communication) = 0;
    RECORD_FIELD(double, Insurance) = 0;
    RECORD_FIELD(double, Store) = 0;
    RECORD_FIELD(double, Repair) = 0;
    RECORD_FIELD(double, LubOil) = 0;
    RECORD_FIELD(double, Administration) = 0;
    RECORD_FIELD(double, FixedOther) = 0;
    RECORD_FIELD(double, CapitalCost) = 0;
    RECORD_FIELD(double, Deprecation) = 0;
    RECORD_FIELD(double, Repayment) = 0;
    RECORD_FIELD(double, Interest) = 0;

    RECORD_FIELD(double, TTLRevenue) = 0;
    RECORD_FIELD(double, OpProfit) = 0;
    /// The time-charter equivalent: operating profit per day.
    RECORD_FIELD(double, HirePerDay) = 0;
    RECORD_FIELD(double, TTLExpense) = 0;
    RECORD_FIELD(double, Profit) = 0;

    RECORD_FIELD(double, CEV) = 0;
    RECORD_FIELD(double, ILOHC) = 0;
    RECORD_FIELD(double, BallastBonus) = 0;
    RECORD_FIELD(double, HireComm) = 0;

    bool operator==(const EstimateResultObject &) const = default;
};

} // namespace brellix
