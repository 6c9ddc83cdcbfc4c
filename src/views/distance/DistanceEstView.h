#pragma once

#include "views/View.h"
#include "views/distance/ActionBar.h"
#include "views/distance/Feedback.h"
#include "views/distance/PortEntry.h"
#include "views/distance/RouteMap.h"
#include "views/distance/SectionHost.h"

namespace brellix {

/// The home of the application: the map, and in its place the sections of the voyage being edited.
/// It is the navigator's first view and lives for the whole run.
class DistanceEstView : public brellix::View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(DistanceViewState currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(brellix::RouteMap *routeMap READ routeMap CONSTANT)
    Q_PROPERTY(brellix::MyAutoComboBox *portCbx READ portCbx CONSTANT)
    Q_PROPERTY(brellix::ActionBar *actionBar READ actionBar CONSTANT)
    Q_PROPERTY(brellix::Feedback *feedback READ feedback CONSTANT)
    Q_PROPERTY(brellix::SectionHost *sections MEMBER sections CONSTANT)

public:
    enum class DistanceViewState { Default, Route, Bug, PortRotation, Cargo, Bunker, Report };
    Q_ENUM(DistanceViewState)

    /// Begins a new voyage.
    explicit DistanceEstView(QObject *parent = nullptr);

    DistanceViewState currentState() const { return m_currentState; }
    void setCurrentState(DistanceViewState state);

    // Each brings the map or one section up to date with the working state.
    void updateView();
    void updatePortSection() { sections->updateShown(); }
    void updateCargoSection() { sections->updateShown(); }
    void updateBunkerSection() { sections->updateShown(); }
    void updateReportSection() { sections->updateShown(); }

    void aboutToLeave() override { sections->aboutToLeave(); }

    /// Drops the voyage and begins a new one.
    Q_INVOKABLE void clearAll();
    /// Shows the route points with their bar, or puts them away.
    Q_INVOKABLE void onClickRouteBtn();
    Q_INVOKABLE void openBugPan() { setCurrentState(DistanceViewState::Bug); }

    RouteMap *routeMap() { return &m_routeMap; }
    MyAutoComboBox *portCbx() { return &m_portCbx; }
    ActionBar *actionBar() { return &m_actionBar; }
    Feedback *feedback() { return &m_feedback; }

    SectionHost *const sections = new SectionHost(this);

signals:
    void currentStateChanged();

private:
    void activated() override;
    void deactivated() override;
    void leaveFeedback();

    DistanceViewState m_currentState = DistanceViewState::Default;
    RouteMap m_routeMap;
    PortEntry m_portCbx{m_routeMap};
    ActionBar m_actionBar{m_routeMap};
    Feedback m_feedback;
    int m_estimateWhenCovered = 0;
};

using DistanceViewState = DistanceEstView::DistanceViewState;

} // namespace brellix
