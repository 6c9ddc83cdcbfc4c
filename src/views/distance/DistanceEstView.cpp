#include "views/distance/DistanceEstView.h"

namespace brellix {
namespace {

const QMap<DistanceViewState, Tab> sectionTabs{
    {DistanceViewState::PortRotation, Tab::PortRotation},
    {DistanceViewState::Cargo, Tab::Cargo},
    {DistanceViewState::Bunker, Tab::Bunker},
    {DistanceViewState::Report, Tab::Report},
};

} // namespace

DistanceEstView::DistanceEstView(QObject *parent) : View("distance/DistanceEstLayout.qml", parent)
{}

void DistanceEstView::setCurrentState(DistanceViewState state)
{
    if (std::exchange(m_currentState, state) == state)
        return;
    sections->show(sectionTabs.value(state, Tab::Map));
    emit currentStateChanged();
}

void DistanceEstView::updateView() {}

void DistanceEstView::activated()
{
    updateView();
    sections->updateShown();
}

} // namespace brellix
