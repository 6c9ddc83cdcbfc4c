/*
 * Runs the home screen from a single state: the states in the table below show a section, and the
 * others leave the map in view. Entering, leaving and resetting pass through here to the map, the
 * port entry, the action bar and the sections. When the screen is covered it remembers the
 * estimate's serial, by which it can tell on return whether another estimate was opened.
 */
#include "views/distance/DistanceEstView.h"

#include "session/GClient.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

const QMap<DistanceViewState, Tab> SECTION_TABS{
    {DistanceViewState::PortRotation, Tab::PortRotation},
    {DistanceViewState::Cargo, Tab::Cargo},
    {DistanceViewState::Bunker, Tab::Bunker},
    {DistanceViewState::Report, Tab::Report},
};

} // namespace

DistanceEstView::DistanceEstView(QObject *parent)
    : View(ScreenId::Distance, "distance/DistanceEstLayout.qml", parent)
{
    voyage().resetData();
    connect(&m_feedback, &Feedback::closed, this, &DistanceEstView::leaveFeedback);
}

void DistanceEstView::setCurrentState(DistanceViewState state)
{
    if (std::exchange(m_currentState, state) == state)
        return;
    // Default, Route and Bug are not in the table, so they fall back to the map. The new state is
    // already stored when the sections switch.
    sections->show(SECTION_TABS.value(state, Tab::Map));
    emit currentStateChanged();
}

void DistanceEstView::updateView()
{
    m_portCbx.updatePrompt();
    m_actionBar.updateView();
    m_routeMap.loadPortData();
}

void DistanceEstView::clearAll()
{
    // The voyage is reset first, because the updates that follow read from it.
    voyage().resetData();
    m_portCbx.clear();
    updateView();
    m_routeMap.routePoints()->loadRoutePoints();
}

void DistanceEstView::onClickRouteBtn()
{
    // The button enters Route from any other state, a section included, and goes from Route to
    // Default.
    const bool enters = m_currentState != DistanceViewState::Route;
    m_routeMap.routePoints()->setShown(enters);
    setCurrentState(enters ? DistanceViewState::Route : DistanceViewState::Default);
}

void DistanceEstView::activated()
{
    // The feedback panel would hide the figures of an estimate that has just been opened.
    if (m_estimateWhenCovered != voyage().estimateSerial())
        leaveFeedback();
    // The guest may follow a user who signed out from a section.
    if (sections->shown() && GClient::getInstance().isDemoUser())
        setCurrentState(DistanceViewState::Default);
    // Comes after both possible returns to Default, so the button selected is that of the state
    // finally shown.
    AppHost::current().selectTopButton(SECTION_TABS.value(m_currentState, Tab::Map));
    updateView();
    sections->updateShown();
}

void DistanceEstView::deactivated()
{
    m_routeMap.routePoints()->storeExclusions();
    m_estimateWhenCovered = voyage().estimateSerial();
}

void DistanceEstView::leaveFeedback()
{
    if (m_currentState == DistanceViewState::Bug)
        setCurrentState(DistanceViewState::Default);
}

} // namespace brellix
