#pragma once

#include "amf/RecordValue.h"

namespace brellix {

/// The fields that most requests begin with. The type of a request names its operation, and the
/// names of its fields are those of the service.
struct BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, FunctionID);
    RECORD_FIELD(amf::Text, FuncMenuID);
};

} // namespace brellix
