#pragma once

#include "estimate/CargoObject.h"
#include "estimate/EstimateCostGrid.h"
#include "estimate/PortObject.h"
#include "estimate/VesselObject.h"

#include <QList>

namespace brellix {

/// Everything that the user enters for one estimate.
struct EstiInputData
{
    // The saved document has room for these four, but nothing sets them.
    QString prevPortID;
    QString prevPortName;
    double departTime = 0;
    QString ttlDays;

    /// The id of the stored record; 0 until the estimate has been saved.
    double EstiID = 0;
    QString EstiTitle;

    QString shipID;
    QString shipName;

    // Money per tonne.
    double foPrice = 0;
    double doPrice = 0;

    /// Money per day.
    double hireFee = 0;
    /// Percent of the hire, unlike the rates of a cargo row.
    double hireComm = 0;

    // Money for the whole voyage.
    double demurrage = 0;
    double dispatch = 0;
    double otherFee = 0;
    double cev = 0;
    double ilohc = 0;
    double ballastBonus = 0;

    double marginSeaDays = 0;
    double marginIdleDays = 0;
    double marginWorkDays = 0;

    VesselObject vData;
    QList<CargoObject> cData;
    /// The port rotation.
    QList<PortObject> pData;
    EstimateCostGrid estimateCostGrid;

    bool operator==(const EstiInputData &) const = default;
};

} // namespace brellix
