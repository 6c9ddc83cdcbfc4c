#pragma once

#include "utils/Record.h"

namespace brellix {

/// The vessel of an estimate. The names of the fields are keys of the saved document.
struct VesselObject
{
    Q_GADGET

public:
    RECORD_FIELD(QString, ShipID);
    RECORD_FIELD(QString, ShipName);
    RECORD_FIELD(QString, SpeedType);
    RECORD_FIELD(QString, SpeedTypeName);
    RECORD_FIELD(QString, FOType);
    RECORD_FIELD(QString, FOTypeName);
    RECORD_FIELD(QString, DOType);
    RECORD_FIELD(QString, DOTypeName);

    // Knots.
    RECORD_FIELD(double, SpeedBallast) = 0;
    RECORD_FIELD(double, SpeedLaden) = 0;

    // Tonnes of fuel oil and of diesel oil a day.
    RECORD_FIELD(double, FOBallast) = 0;
    RECORD_FIELD(double, FOLaden) = 0;
    RECORD_FIELD(double, FOPortIdle) = 0;
    RECORD_FIELD(double, FOPortWork) = 0;
    RECORD_FIELD(double, DOSea) = 0;
    /// Only carried and saved: every sea day burns DOSea.
    RECORD_FIELD(double, DOBallast) = 0;
    RECORD_FIELD(double, DOPortIdle) = 0;
    RECORD_FIELD(double, DOPortWork) = 0;

    bool operator==(const VesselObject &) const = default;
};

} // namespace brellix
