#pragma once

#include "dto/business/BusinessRequest.h"

namespace brellix {

/// Answered by the saved estimates that pass the filters which are set.
struct InParamATVoyageEstiQry : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(int, recordBegin) = 0;
    RECORD_FIELD(int, recordNum) = 0;
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(double, EstiID) = amf::UNSET;
    RECORD_FIELD(amf::Text, ShipID);
    RECORD_FIELD(amf::Text, ShipName);
    RECORD_FIELD(amf::Text, ShipType);
    RECORD_FIELD(double, MinDWT) = amf::UNSET;
    RECORD_FIELD(double, MaxDWT) = amf::UNSET;
    RECORD_FIELD(amf::Text, EstiTitle);
    RECORD_FIELD(QDateTime, EstiBeginDate);
    RECORD_FIELD(QDateTime, EstiEndDate);
};

/// Any answer means that the estimate is deleted.
struct InParamATVoyageEstiDel : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(double, EstiID) = amf::UNSET;
};

/// Answered by the id under which the estimate is stored; an `EstiID` of 0 asks for a new one.
struct InParamATEstiMod4Mobile : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(double, EstiID) = amf::UNSET;
    RECORD_FIELD(amf::Text, ShipID);
    RECORD_FIELD(amf::Text, EstiTitle);
    RECORD_FIELD(amf::Text, EstiDesc);
    RECORD_FIELD(amf::Text, EstiContent);
    RECORD_FIELD(amf::Text, Remark);
};

} // namespace brellix
