#include "views/distance/PortSection.h"

namespace brellix {

PortSection::PortSection(QObject *parent)
    : Section(Tab::PortRotation, "distance/PortLayout.qml", parent)
{}

void PortSection::updateView() {}

} // namespace brellix
