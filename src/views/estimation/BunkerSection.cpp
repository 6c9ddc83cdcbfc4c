#include "views/estimation/BunkerSection.h"

namespace brellix {

BunkerSection::BunkerSection(QObject *parent)
    : Section(Tab::Bunker, "estimation/BunkerLayout.qml", parent)
{}

void BunkerSection::updateView() {}

} // namespace brellix
