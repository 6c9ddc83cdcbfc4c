/*
 * Declares two vessel queries and the record that answers the second. The queries derive from
 * BusinessRequest and so carry its fields as well, while the answer stands alone. The field names
 * are those of the service, so their unusual capitals must stay as they are.
 */
#pragma once

#include "dto/business/BusinessRequest.h"

namespace brellix {

/// Answered by items of `shipID` and `shipName`.
struct InParamSIShipSimpleInfoQry : BusinessRequest
{
    // Q_GADGET leaves the access private, so `public:` must follow it even in a struct.
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(amf::Text, QryParticular);
};

/// Answered by a list of OutParamATEstiShipQry.
struct InParamATEstiShipQry : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(amf::Text, ShipID);
};

/// A vessel's particulars. Speeds are in knots, consumptions in tonnes a day.
struct OutParamATEstiShipQry
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, shipID);
    RECORD_FIELD(amf::Text, corporationID);
    RECORD_FIELD(amf::Text, shipName);
    RECORD_FIELD(amf::Text, oldName);
    RECORD_FIELD(amf::Text, flag);
    RECORD_FIELD(amf::Text, shipType);
    RECORD_FIELD(int, buildYear) = 0;
    // The measures start at amf::UNSET, while buildYear and the hold, hatch and deck counts start
    // at 0, so an unfilled count looks the same as a count of 0.
    RECORD_FIELD(double, dWT) = amf::UNSET;
    RECORD_FIELD(double, dWCC) = amf::UNSET;
    RECORD_FIELD(amf::Text, iMOCode);
    RECORD_FIELD(amf::Text, callSign);
    RECORD_FIELD(double, gRT) = amf::UNSET;
    RECORD_FIELD(double, nRT) = amf::UNSET;
    RECORD_FIELD(double, shipLength) = amf::UNSET;
    RECORD_FIELD(double, breadth) = amf::UNSET;
    RECORD_FIELD(double, depth) = amf::UNSET;
    RECORD_FIELD(double, draft) = amf::UNSET;
    RECORD_FIELD(double, grainCapacity) = amf::UNSET;
    RECORD_FIELD(double, baleCapacity) = amf::UNSET;
    // The four speeds pair with the four fO consumptions at sea below. At a ladenFullSpeed of 12
    // and a fOFullLaden of 30, a leg of 576 nautical miles takes 2 days and 60 tonnes.
    RECORD_FIELD(double, ballastFullSpeed) = amf::UNSET;
    RECORD_FIELD(double, ballastEcoSpeed) = amf::UNSET;
    RECORD_FIELD(double, ladenFullSpeed) = amf::UNSET;
    RECORD_FIELD(double, ladenEcoSpeed) = amf::UNSET;
    RECORD_FIELD(amf::Text, dOType);
    RECORD_FIELD(amf::Text, fOType);
    RECORD_FIELD(double, fOFullBallast) = amf::UNSET;
    RECORD_FIELD(double, fOEcoBallast) = amf::UNSET;
    RECORD_FIELD(double, fOFullLaden) = amf::UNSET;
    RECORD_FIELD(double, fOEcoLaden) = amf::UNSET;
    RECORD_FIELD(double, fOPortWork) = amf::UNSET;
    RECORD_FIELD(double, fOPortIdle) = amf::UNSET;
    // The dO consumptions at sea depend on the load alone, not on full or eco speed.
    RECORD_FIELD(double, dOBallast) = amf::UNSET;
    RECORD_FIELD(double, dOLaden) = amf::UNSET;
    RECORD_FIELD(double, dOPortWork) = amf::UNSET;
    RECORD_FIELD(double, dOPortIdle) = amf::UNSET;
    RECORD_FIELD(int, holdNum) = 0;
    RECORD_FIELD(int, hatchNum) = 0;
    RECORD_FIELD(amf::Text, holdSize);
    RECORD_FIELD(amf::Text, hatchSize);
    RECORD_FIELD(amf::Text, gearDesc);
    RECORD_FIELD(int, deckNum) = 0;
    RECORD_FIELD(amf::Text, pAndI);
    RECORD_FIELD(amf::Text, shipClass);
    RECORD_FIELD(QDateTime, sSDate);
    RECORD_FIELD(QDateTime, dDDate);
    RECORD_FIELD(amf::Text, mainEngine);
    RECORD_FIELD(amf::Text, hatchType);
    RECORD_FIELD(amf::Text, nation);
    RECORD_FIELD(amf::Text, shipyard);
    RECORD_FIELD(amf::Text, vCParticular);
    RECORD_FIELD(amf::Text, tCParticular);
    RECORD_FIELD(amf::Text, bSParticular);
    RECORD_FIELD(amf::Text, shipStatus);
    RECORD_FIELD(amf::Text, shipStatusName);
    RECORD_FIELD(amf::Text, remark);
    // Both costs are text, unlike the figures above, and must be converted before any sum.
    RECORD_FIELD(amf::Text, fixedCost);
    RECORD_FIELD(amf::Text, capitalCost);
};

} // namespace brellix
