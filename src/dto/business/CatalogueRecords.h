#pragma once

#include "dto/business/BusinessRequest.h"

namespace brellix {

/// Answered by the ports added or changed after the given time, oldest first.
struct InParamSPMobilePortSyncQry : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(QDateTime, LastModifyTime);
};

/// Answered by the ports deleted after the given time, oldest first.
struct InParamSPMobilePortDelQry : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(QDateTime, LastModifyTime);
};

/// Answered by items of `dictTypeID`, `dictName`, `dictID` and `remark`.
struct InParamPAAllDictQry : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(int, DictTypeID) = 0;
    RECORD_FIELD(amf::Text, DictID);
};

} // namespace brellix
