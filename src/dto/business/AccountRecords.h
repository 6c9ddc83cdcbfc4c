#pragma once

#include "dto/business/BusinessRequest.h"

namespace brellix {

/// Answered by a number, above 0 when the address is taken.
struct InParamOPUserEmailCheck
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, Email);
};

/// Answered by a number, above 0 when the nickname is taken.
struct InParamOPUserOperNameCheck
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperName);
};

/// Answered by a record with the new `operID`. The password travels as its MD5 digest in hex.
struct InParamOPUserRegister
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, Email);
    RECORD_FIELD(amf::Text, OperName);
    RECORD_FIELD(amf::Text, OperPassword);
    RECORD_FIELD(amf::Text, CorporationName);
};

/// Tells the service the language that the user chose.
struct InParamOPChangeLocale : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(amf::Text, PrimaryLanguage);
};

/// Answered by a true value when the feedback was stored.
struct InParamSMUserSuggestAdd : BusinessRequest
{
    Q_GADGET

public:
    RECORD_FIELD(amf::Text, OperID);
    RECORD_FIELD(amf::Text, SuggestTitle);
    RECORD_FIELD(amf::Text, SuggestContent);
    RECORD_FIELD(amf::Text, Remark);
};

} // namespace brellix
