#pragma once

#include "views/VesselList.h"
#include "views/distance/RouteMap.h"
#include "views/distance/SpeedSpinner.h"
#include "voyage/DataUtils.h"

namespace brellix {

/// The vessel, the speed and the calculate button over the map. Drawn by VoyageBar.
class ActionBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The distance screen owns it.")
    Q_PROPERTY(brellix::PickList *vesselBox READ vesselBox CONSTANT)
    Q_PROPERTY(brellix::SpeedSpinner *speedSpinner READ speedSpinner CONSTANT)
    Q_PROPERTY(bool isCalculating READ isCalculating NOTIFY isCalculatingChanged)

public:
    explicit ActionBar(RouteMap &map);

    PickList *vesselBox() { return &m_vesselBox; }
    SpeedSpinner *speedSpinner() { return &m_speedSpinner; }
    static bool isCalculating() { return voyage().isCalculating(); }

    /// Shows the voyage's vessel and speed.
    void updateView();

    Q_INVOKABLE void onGetDistance();

signals:
    void isCalculatingChanged();

private:
    void changeLocale();
    void showVessel();
    void vesselBox_changeHandler(const ShipItem &ship);
    void updateSpeed();
    void onChangeSpeed();
    void followSpeed();
    void doGetDistance();

    RouteMap &m_map;
    VesselList m_vesselBox;
    SpeedSpinner m_speedSpinner;
    /// The vessel picks whose wait for the particulars is still running.
    int m_waitingPicks = 0;
};

} // namespace brellix
