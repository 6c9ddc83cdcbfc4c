/*
 * Binds the boxes and pick lists of one row to the CargoObject at the row's position in the open
 * estimate. The number boxes read and write the cargo through callbacks, so an edit goes straight
 * into the estimate. Edits of quantity, freight or revenue end in reCalc(), which settles the
 * revenue first and derives the deductions from it, while port, unit and rate edits change their
 * own fields. All of these raise needReCalculate on the voyage; a change of name does not.
 */
#include "views/estimation/CargoInfo.h"

#include "platform/Texts.h"
#include "utils/NumberUtils.h"
#include "utils/StringUtils.h"
#include "views/VoyageTexts.h"
#include "views/estimation/CargoSection.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

// Serves the percentages of the rate boxes as well as quantity and freight.
constexpr BoundNumber::Format FACTOR{.precision = 4, .isFixed = false};
constexpr BoundNumber::Format MONEY{.precision = 2, .isFixed = true};

// The callbacks hold a position, not a cargo, so they act on whatever cargo stands at that index
// when the entry is chosen. They also keep a reference to the host, which must outlive them.
RowEditor::Menu menuOf(CargoSection &host, int index)
{
    return {
        .insertKey = "insertCargo",
        .appendKey = "newCargo",
        .remove = [&host, index] { host.removeCargo(index); },
        .insert = [&host, index] { host.insertCargo(index); },
        .append = [&host] { host.appendCargo(); },
        .moveUp = [&host, index] { host.upMoveCargo(index); },
        .moveDown = [&host, index] { host.downMoveCargo(index); },
    };
}

QStringList portNames()
{
    QStringList names;
    for (const PortObject &port : openEstimate().pData)
        names.append(VoyageTexts::nameOf(port));
    return names;
}

} // namespace

CargoInfo::CargoInfo(CargoSection &host, int index)
    : RowEditor(index, menuOf(host, index)),
      lPortCallout(portList(LOAD_PORT)),
      dPortCallout(portList(DISCHARGE_PORT)),
      qtyBox(factorBox(&CargoObject::Quantity)),
      frtBox(factorBox(&CargoObject::Freight)),
      revenueBox(new BoundNumber(
          MONEY, [this] { return data().Revenue; }, std::bind_front(&CargoInfo::revenuChange, this),
          this)),
      addCommBox(rateBox(&CargoObject::AddCommRate, &CargoObject::AddComm)),
      brokerageBox(rateBox(&CargoObject::BrokerageRate, &CargoObject::Brokerage)),
      taxBox(rateBox(&CargoObject::FrtTaxRate, &CargoObject::FrtTax))
{
    qUnitBtn->closesOnPick = false;
    connect(qUnitBtn, &PickList::opening, this, &CargoInfo::listUnits);
    connect(qUnitBtn, &PickList::picked, this, &CargoInfo::qtyUnitChange);
}

void CargoInfo::updateView()
{
    // Positions count from 0 and numbers from 1, so the first cargo gets no. 1 whatever number it
    // had before it was moved.
    data().no = index() + 1;
    // Comparing the trimmed forms spares what is being typed: "Coal " in the box matches "Coal" in
    // the cargo and keeps its space.
    if (StringUtils::trim(m_nameBox) != data().Cargo)
        m_nameBox = data().Cargo;
    showPort(*lPortCallout, LOAD_PORT);
    showPort(*dPortCallout, DISCHARGE_PORT);
    showUnit("／");
    for (BoundNumber *box : {qtyBox, frtBox, revenueBox, addCommBox, brokerageBox, taxBox})
        box->refresh();
    emit refreshed();
}

QString CargoInfo::noBox() const
{
    return Texts::get("cargoNo") + ' ' + QString::number(index() + 1);
}

bool CargoInfo::offersPorts()
{
    return voyage().ttlDistance > 0;
}

void CargoInfo::cargoChange(const QString &name)
{
    m_nameBox = name;
    data().Cargo = StringUtils::trim(name);
    emit refreshed();
}

// Past the end of the list this yields m_unbound, so that reads and writes have a target that is
// not part of the estimate. The index must not be negative.
CargoObject &CargoInfo::data()
{
    QList<CargoObject> &rows = openEstimate().cData;
    return index() < rows.size() ? rows[index()] : m_unbound;
}

PickList *CargoInfo::portList(const PortFields &fields)
{
    auto *list = new PickList(this);
    connect(list, &PickList::opening, this, [list] { list->setEntries(portNames()); });
    // The position is an index into pData, because portNames() lists the ports in that order.
    // Should it be out of range, value() yields a default port instead of failing.
    connect(list, &PickList::picked, this, [this, list, fields](int position) {
        const PortObject port = openEstimate().pData.value(position);
        data().*fields.id = port.PortID;
        data().*fields.name = port.PortName;
        voyage().needReCalculate = true;
        showPort(*list, fields);
    });
    return list;
}

// A position of -1 means that no port is selected, and the button then shows its prompt. That is
// so while the voyage has no distance or the cargo has no port id.
void CargoInfo::showPort(PickList &list, const PortFields &fields)
{
    const QString id = data().*fields.id;
    const qsizetype position = offersPorts() && !id.isEmpty() ? voyage().getPortIdx(id) : -1;
    list.setSelectedIndex(int(position));
    list.setLabel(position < 0 ? Texts::get(fields.promptKey) : data().*fields.name);
}

void CargoInfo::listUnits()
{
    QStringList names;
    for (const DictItem &unit : voyage().quantityUnitList)
        names.append(unit.label);
    qUnitBtn->setEntries(names);
}

void CargoInfo::showUnit(const QString &solidus)
{
    // A negative position, for a unit that is not in the list, shows the first unit instead. The
    // cargo's own QtyUnit is not changed by this.
    const qsizetype position = std::max<qsizetype>(voyage().getQtyUintIdx(data().QtyUnit), 0);
    qUnitBtn->setSelectedIndex(int(position));
    qUnitBtn->setLabel(voyage().quantityUnitList.value(position).label);
    m_frtUnit = solidus + qUnitBtn->label();
}

void CargoInfo::qtyUnitChange(int position)
{
    data().QtyUnit = voyage().quantityUnitList.value(position).data;
    voyage().needReCalculate = true;
    showUnit("/");
    emit refreshed();
}

BoundNumber *CargoInfo::factorBox(Figure factor)
{
    const auto write = [this, factor](double value) {
        data().*factor = value;
        reCalc();
    };
    return new BoundNumber(
        FACTOR, [this, factor] { return data().*factor; }, write, this);
}

// The cargo keeps a rate as a fraction of the revenue, while the box shows a percentage. Typing
// 2.5 stores 0.025, which on a revenue of 100,000 makes an amount of 2,500.
BoundNumber *CargoInfo::rateBox(Figure rate, Figure amount)
{
    const auto read = [this, rate] { return NumberUtils::toPercent(data().*rate); };
    const auto write = [this, rate, amount](double percent) {
        CargoObject &cargo = data();
        cargo.*rate = NumberUtils::fromPercent(percent);
        cargo.*amount = cargo.Revenue * cargo.*rate;
        voyage().needReCalculate = true;
    };
    return new BoundNumber(FACTOR, read, write, this);
}

// A typed revenue is a lump sum, which takes the place of quantity times freight.
void CargoInfo::revenuChange(double revenue)
{
    CargoObject &cargo = data();
    cargo.Revenue = revenue;
    // With both factors at 0, reCalc() skips the product and lets the typed revenue stand.
    cargo.Quantity = cargo.Freight = 0;
    // reCalc() refreshes only the revenue box, so these two are brought up to date here.
    qtyBox->showNumber(0, 2);
    frtBox->showNumber(0, 2);
    reCalc();
}

// A quantity of 50,000 at a freight of 12.5 gives a revenue of 625,000, from which an AddCommRate
// of 0.0125 takes 7,812.50.
void CargoInfo::reCalc()
{
    CargoObject &cargo = data();
    // Unless both factors are above 0 the present revenue stands. After a lump sum, a new quantity
    // alone therefore changes nothing; the product replaces the sum once the freight is there too.
    if (cargo.Freight > 0 && cargo.Quantity > 0)
        cargo.Revenue = cargo.Freight * cargo.Quantity;
    revenueBox->refresh();
    // The amounts have to follow the revenue, since each is a share of its new value.
    cargo.AddComm = cargo.Revenue * cargo.AddCommRate;
    cargo.Brokerage = cargo.Revenue * cargo.BrokerageRate;
    cargo.FrtTax = cargo.Revenue * cargo.FrtTaxRate;
    voyage().needReCalculate = true;
}

} // namespace brellix
