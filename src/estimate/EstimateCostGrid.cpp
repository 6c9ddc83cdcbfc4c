/*
 * Keeps the costs as a two-level tree whose item names double as property names of
 * EstimateResultObject, so figures pass between tree and result by reflection instead of by a list
 * of assignments. A grid starts as a copy of one shared model, and setAllCost can replace it by
 * items parsed from saved XML. The setters then change single leaves by name. getCostObject reads
 * the counting items into a result, while setOpExpense writes operating figures back into the
 * tree, from where getCostString turns them into text.
 */
#include "estimate/EstimateCostGrid.h"

#include "utils/NumberUtils.h"

#include <algorithm>

namespace brellix {
namespace {

CostItem newItem(const char *name, const char *label, bool editable,
                 std::vector<CostItem> children = {})
{
    // Members are initialized in order, so children.empty() is read for isBranch before the list
    // is moved away. Setting children first would mark every group as a leaf.
    return {.attributes = {{"label", label},
                           {"name", name},
                           {"Cost", "0.00"},
                           {"state", EstimateCostGrid::STATE_CHECKED},
                           {"editable", editable ? "true" : "false"},
                           {"isBranch", children.empty() ? "false" : "true"}},
            .children = std::move(children)};
}

CostItem entered(const char *name, const char *label)
{
    return newItem(name, label, true);
}

CostItem computed(const char *name, const char *label, std::vector<CostItem> children = {})
{
    return newItem(name, label, false, std::move(children));
}

// The first string of an item must be spelled like its property in EstimateResultObject, as in
// "Deprecation", whose label reads "Depreciation". A name without such a property raises no error;
// its cost just never reaches a result.
const QList<CostItem> &newTree()
{
    // Built on the first call and only read afterwards. Grids take copies, so changing one grid
    // does not alter the model.
    static const QList<CostItem> tree = {
        entered(EstimateCostGrid::COST_HIREEXPENSE, "Hire/Day"),
        computed(EstimateCostGrid::COST_OPEXPENSE, "Operating expense",
                 {
                     computed("BunkerExpense", "Bunker expense"),
                     computed("PortCharge", "Port charges"),
                     computed("AddComm", "Address commission"),
                     computed("Brokerage", "Brokerage"),
                     computed("FreightTax", "Freight tax"),
                     entered("Demurrage", "Demurrage"),
                     entered("Dispatch", "Despatch"),
                     entered("OpOther", "Other"),
                     entered("CEV", "CEV"),
                     entered("ILOHC", "ILOHC"),
                     entered("BallastBonus", "Ballast bonus"),
                 }),
        computed(EstimateCostGrid::COST_FIXEDCOST, "Fixed cost",
                 {
                     entered("CrewWages", "Crew wages"),
                     entered("Bonus", "Bonus"),
                     entered("Provisions", "Provisions"),
                     entered("Communication", "Communication"),
                     entered("Insurance", "Insurance"),
                     entered("Store", "Stores"),
                     entered("Repair", "Repairs"),
                     entered("LubOil", "Lubricating oil"),
                     entered("Administration", "Administration"),
                     entered("FixedOther", "Other"),
                 }),
        computed(EstimateCostGrid::COST_CAPITALCOST, "Capital cost",
                 {
                     entered("Deprecation", "Depreciation"),
                     entered("Repayment", "Repayment"),
                     entered("Interest", "Interest"),
                 }),
        computed(EstimateCostGrid::COST_HIRECOMM, "Hire commission"),
    };
    return tree;
}

/// The pointer is as const as the tree.
auto findLeaf(auto &tree, const QString &name) -> decltype(tree.data())
{
    for (auto &item : tree) {
        // A top-level item passes as a leaf only if it has no children, as the hire item does in a
        // new tree.
        if (item.children.empty() && item.name() == name)
            return &item;
        const auto child = std::ranges::find(item.children, name, &CostItem::name);
        if (child != item.children.end())
            return &*child;
    }
    // A pointer found above leads into the tree's own storage, so use it before items are added or
    // the tree is replaced.
    return nullptr;
}

/// Adds the leaf of a new tree, in its group if it has one.
void restoreLeaf(QList<CostItem> &tree, const QString &name)
{
    for (const CostItem &model : newTree()) {
        // A top-level item goes to the front, which is where a new tree has its hire item.
        if (model.name() == name)
            tree.prepend(model);
        const auto leaf = std::ranges::find(model.children, name, &CostItem::name);
        if (leaf == model.children.end())
            continue;
        // With the group present, just the leaf is added, behind the items already there. Without
        // it the whole model group comes in, so the other leaves appear too, checked and at
        // "0.00".
        const auto group = std::ranges::find(tree, model.name(), &CostItem::name);
        if (group == tree.end())
            tree.append(model);
        else
            group->children.push_back(*leaf);
    }
}

/// Invalid when the result has no figure of the item's name.
QMetaProperty figureOf(const CostItem &item)
{
    const QMetaObject &type = EstimateResultObject::staticMetaObject;
    // For an unknown name indexOfProperty gives -1, and property(-1) is an invalid QMetaProperty,
    // which both copy functions test for.
    return type.property(type.indexOfProperty(item.name().toUtf8().constData()));
}

void copyCostToFigure(const CostItem &item, EstimateResultObject &result)
{
    // An empty cost counts as 0, but a text that does not parse becomes NaN. NaN carries through
    // any sum it enters, so a bad entry shows in the totals instead of passing for 0.
    const QString cost = item.cost();
    if (const QMetaProperty figure = figureOf(item); figure.isValid())
        figure.writeOnGadget(&result,
                             cost.isEmpty() ? 0 : NumberUtils::parse(cost).value_or(qQNaN()));
}

void copyFigureToCost(const EstimateResultObject &result, CostItem &item)
{
    // An item that has no figure of its name keeps the cost it had.
    if (const QMetaProperty figure = figureOf(item); figure.isValid())
        item.setCost(NumberUtils::toText(figure.readOnGadget(&result).toDouble()));
}

} // namespace

EstimateCostGrid::EstimateCostGrid() : m_costXML(newTree()) {}

void EstimateCostGrid::setItemCost(const QString &name, const QString &cost)
{
    // The text is stored as given; it is turned into a number only when getCostObject reads it.
    if (CostItem *item = findLeaf(m_costXML, name))
        item->setCost(cost);
}

QString EstimateCostGrid::getItemCost(const QString &name) const
{
    const CostItem *item = findLeaf(m_costXML, name);
    return item ? item->cost() : QString();
}

void EstimateCostGrid::countItem(const QString &name)
{
    CostItem *item = findLeaf(m_costXML, name);
    // The restored leaf starts at "0.00", so a caller that wants another cost has to set it after
    // this call. An existing leaf keeps its cost.
    if (!item)
        return restoreLeaf(m_costXML, name);
    // Both attributes are needed: getCostObject passes over an operating item that is checked but
    // not editable.
    item->setAttribute("state", STATE_CHECKED);
    item->setAttribute("editable", "true");
}

QString EstimateCostGrid::getCostString(const QString &name) const
{
    const auto item = std::ranges::find(m_costXML, name, &CostItem::name);
    return item == m_costXML.end() ? QString() : item->toXml();
}

QString EstimateCostGrid::getHireDayExpenseString()
{
    return EstimateCostGrid().getCostString(COST_HIREEXPENSE);
}

bool EstimateCostGrid::setAllCost(const QString &opExpense, const QString &fixedCost,
                                  const QString &capitalCost, const QString &hire)
{
    // Items are gathered here and assigned after the last text has parsed, so a failure at the
    // fourth text still leaves the old tree whole.
    QList<CostItem> tree;
    // The hire comes first, as in a new tree. An empty hire text is replaced by a new hire item,
    // which is checked and costs "0.00".
    for (const QString &xml :
         {hire.isEmpty() ? getHireDayExpenseString() : hire, opExpense, fixedCost, capitalCost}) {
        const auto items = CostItem::parse(xml);
        if (!items)
            return false;
        tree += *items;
    }
    m_costXML = tree;
    return true;
}

EstimateResultObject EstimateCostGrid::getCostObject() const
{
    EstimateResultObject costs;
    for (const CostItem &item : m_costXML) {
        // A group may be partly checked, so its own figure is left out only when its state is
        // exactly "unchecked". A child must be exactly "checked", and its state is judged apart
        // from that of its group.
        if (item.state() != STATE_UNCHECKED)
            copyCostToFigure(item, costs);
        // The editable test applies to operating items alone. In a new tree Demurrage is therefore
        // copied and PortCharge is not, though both are checked.
        const bool onlyEditable = item.name() == COST_OPEXPENSE;
        for (const CostItem &child : item.children) {
            if (child.state() == STATE_CHECKED && (child.isEditable() || !onlyEditable))
                copyCostToFigure(child, costs);
        }
    }
    return costs;
}

void EstimateCostGrid::setOpExpense(const EstimateResultObject &result)
{
    for (CostItem &item : m_costXML) {
        if (item.name() != COST_OPEXPENSE)
            continue;
        copyFigureToCost(result, item);
        // States play no part here: an unchecked item takes the figure too, in place of the cost
        // it had.
        for (CostItem &child : item.children)
            copyFigureToCost(result, child);
    }
}

} // namespace brellix
