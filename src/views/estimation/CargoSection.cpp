#include "views/estimation/CargoSection.h"

namespace brellix {

CargoSection::CargoSection(QObject *parent)
    : Section(Tab::Cargo, "estimation/CargoLayout.qml", parent)
{}

void CargoSection::updateView() {}

} // namespace brellix
