#include "views/estimation/ReportSection.h"

namespace brellix {

ReportSection::ReportSection(QObject *parent)
    : Section(Tab::Report, "estimation/ReportLayout.qml", parent)
{}

void ReportSection::updateView() {}

} // namespace brellix
