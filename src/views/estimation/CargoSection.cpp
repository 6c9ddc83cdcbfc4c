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
    DataUtils &voyage = DataUtils::getInstance();
    if (voyage.estiInputData.cData.isEmpty())
        voyage.appendCargo();
    cargoGroup->updateView(voyage.estiInputData.cData.size());
    voyage.needReCalculate = false;
    emit refreshed();
}

void CargoSection::outsideStep()
{
    DataUtils::getInstance().needReCalculate = false;
}

bool CargoSection::offersMoreCargo()
{
    return DataUtils::getInstance().estiInputData.pData.size() > 2;
}

void CargoSection::removeCargo(int index)
{
    DataUtils::getInstance().removeCargo(index);
    updateView();
}

void CargoSection::insertCargo(int index)
{
    DataUtils::getInstance().insertCargo(index);
    updateView();
}

void CargoSection::appendCargo()
{
    DataUtils::getInstance().appendCargo();
    updateView();
}

void CargoSection::upMoveCargo(int index)
{
    DataUtils::getInstance().upMoveCargo(index);
    updateView();
}

void CargoSection::downMoveCargo(int index)
{
    DataUtils::getInstance().downMoveCargo(index);
    updateView();
}

} // namespace brellix
