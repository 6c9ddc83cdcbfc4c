#pragma once

#include "estimate/CostItem.h"
#include "estimate/EstimateResultObject.h"

namespace brellix {

/// The cost items of one estimate, each named after a figure of the result and with a state that
/// says whether it counts. No screen shows the tree; it is how the saved document carries the
/// costs.
class EstimateCostGrid
{
public:
    static constexpr char STATE_CHECKED[] = "checked";
    static constexpr char STATE_UNCHECKED[] = "unchecked";
    /// A group whose items are partly checked.
    static constexpr char STATE_SCHRODINGER[] = "schrodinger";

    // The names of the top-level items.
    static constexpr char COST_HIREEXPENSE[] = "HireDay";
    static constexpr char COST_OPEXPENSE[] = "OpExpense";
    static constexpr char COST_FIXEDCOST[] = "FixedCost";
    static constexpr char COST_CAPITALCOST[] = "CapitalCost";
    static constexpr char COST_HIRECOMM[] = "HireComm";

    /// Every item counts and costs 0.
    EstimateCostGrid();

    /// These two reach the first leaf of that name, never a group. Without one, nothing is set and
    /// the cost is "".
    void setItemCost(const QString &name, const QString &cost);
    QString getItemCost(const QString &name) const;

    /// Makes the hire or an entered operating item count, which the document that the tree came
    /// from may have left out or unchecked.
    void countItem(const QString &name);

    void setHireDayCost(const QString &cost) { setItemCost("HireDay", cost); }
    void setOpOtherCost(const QString &cost) { setItemCost("OpOther", cost); }
    void setDemurrageCost(const QString &cost) { setItemCost("Demurrage", cost); }
    void setDispatchCost(const QString &cost) { setItemCost("Dispatch", cost); }
    void setCEVCost(const QString &cost) { setItemCost("CEV", cost); }
    void setILOHCCost(const QString &cost) { setItemCost("ILOHC", cost); }
    void setBallastBonusCost(const QString &cost) { setItemCost("BallastBonus", cost); }
    void setHireCommCost(const QString &cost) { setItemCost("HireComm", cost); }

    QString getHireDayCost() const { return getItemCost("HireDay"); }
    QString getOpOtherCost() const { return getItemCost("OpOther"); }
    QString getDemurrageCost() const { return getItemCost("Demurrage"); }
    QString getDispatchCost() const { return getItemCost("Dispatch"); }
    QString getCEVCost() const { return getItemCost("CEV"); }
    QString getILOHCCost() const { return getItemCost("ILOHC"); }
    QString getBallastBonusCost() const { return getItemCost("BallastBonus"); }
    QString getHireCommCost() const { return getItemCost("HireComm"); }

    /// The XML of a top-level item with its children; "" when there is none of that name.
    QString getCostString(const QString &name) const;
    /// The XML of the hire item of a new tree.
    static QString getHireDayExpenseString();

    /// Replaces every item by those of the texts, which leaves no hire commission item. When a text
    /// is not XML, nothing changes and the result is false.
    bool setAllCost(const QString &opExpense, const QString &fixedCost, const QString &capitalCost,
                    const QString &hire = {});

    /// The costs that count. The computed operating expenses never do: they are only carried along.
    EstimateResultObject getCostObject() const;
    /// Gives the operating-expense group and each of its items the figure of its name.
    void setOpExpense(const EstimateResultObject &result);

    bool operator==(const EstimateCostGrid &) const = default;

private:
    QList<CostItem> m_costXML;
};

} // namespace brellix
