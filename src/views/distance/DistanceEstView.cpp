#include "views/distance/DistanceEstView.h"

namespace brellix {

DistanceEstView::DistanceEstView(QObject *parent) : View("distance/DistanceEstLayout.qml", parent)
{}

void DistanceEstView::setCurrentState(DistanceViewState state)
{
    if (std::exchange(m_currentState, state) != state)
        emit currentStateChanged();
}

void DistanceEstView::updateView() {}

void DistanceEstView::updatePortSection() {}

void DistanceEstView::updateCargoSection() {}

void DistanceEstView::updateBunkerSection() {}

void DistanceEstView::updateReportSection() {}

} // namespace brellix
