#pragma once

#include "views/View.h"
#include "views/distance/SectionHost.h"

namespace brellix {

/// The home of the application: the map, and in its place the sections of the voyage being edited.
/// It is the navigator's first view and lives for the whole run.
class DistanceEstView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator creates the screens.")
    Q_PROPERTY(DistanceViewState currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(brellix::SectionHost *sections MEMBER sections CONSTANT)

public:
    enum class DistanceViewState { Default, Route, Bug, PortRotation, Cargo, Bunker, Report };
    Q_ENUM(DistanceViewState)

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

    SectionHost *const sections = new SectionHost(this);

signals:
    void currentStateChanged();

private:
    void activated() override;

    DistanceViewState m_currentState = DistanceViewState::Default;
};

using DistanceViewState = DistanceEstView::DistanceViewState;

} // namespace brellix
