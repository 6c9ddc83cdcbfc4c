#pragma once

#include "dto/business/BusinessRequest.h"

namespace brellix {

/// Answered by JSON text with one leg for each pair of the comma-separated ids in `PortStr`.
struct InParamATCalcDis4Mobile : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(amf::Text, PortStr);
    RECORD_FIELD(amf::Text, ExcRoutePoint);
    RECORD_FIELD(amf::Text, NavFormula);
};

/// Answered by a list of OutParamSPRoutePointQry.
struct InParamSPRoutePointQry : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(amf::Text, RoutePointID);
    RECORD_FIELD(amf::Text, RoutePointName);
};

/// A canal, strait or cape. `wayPointID` is its code in an exclusion string, `remark` the lowest
/// zoom level at which the map shows it.
struct OutParamSPRoutePointQry
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, routePointID);
    RECORD_FIELD(amf::Text, routePointName);
    RECORD_FIELD(amf::Text, longitude);
    RECORD_FIELD(amf::Text, latitude);
    RECORD_FIELD(amf::Text, wayPointID);
    RECORD_FIELD(amf::Text, remark);
};

} // namespace brellix
