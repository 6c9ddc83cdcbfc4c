/*
 * Passes edits of the cargo list to the voyage and then shows the outcome. Each edit changes the
 * voyage first and calls updateView() afterwards, because the rows find their cargoes by position.
 */
#include "views/estimation/CargoSection.h"

#include "views/estimation/CargoInfo.h"
#include "voyage/DataUtils.h"

namespace brellix {

CargoSection::CargoSection(QObject *parent)
    : Section(Tab::Cargo, "estimation/CargoLayout.qml", parent),
      cargoGroup(RowList::of<CargoInfo>(this))
{}

void CargoSection::updateView()
{
    // Has to precede the reading of the size below, so that an empty list, even one emptied by a
    // removal, shows one row.
    if (openEstimate().cData.isEmpty())
        voyage().appendCargo();
    cargoGroup->updateView(openEstimate().cData.size());
    voyage().needReCalculate = false;
    emit refreshed();
}

void CargoSection::outsideStep()
{
    voyage().needReCalculate = false;
}

bool CargoSection::offersMoreCargo()
{
    // Two ports give false, three give true.
    return openEstimate().pData.size() > 2;
}

void CargoSection::removeCargo(int index)
{
    voyage().removeCargo(index);
    updateView();
}

void CargoSection::insertCargo(int index)
{
    voyage().insertCargo(index);
    updateView();
}

void CargoSection::appendCargo()
{
    voyage().appendCargo();
    updateView();
}

void CargoSection::upMoveCargo(int index)
{
    voyage().upMoveCargo(index);
    updateView();
}

void CargoSection::downMoveCargo(int index)
{
    voyage().downMoveCargo(index);
    updateView();
}

} // namespace brellix
