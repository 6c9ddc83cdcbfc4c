#pragma once

#include "amf/RecordValue.h"
#include "amf/RemotingClient.h"
#include "platform/Singleton.h"

namespace brellix {

/// The proxy of one of the six business services behind ENDPOINT.
class BusinessService
{
public:
    /// Sends the request, whose type names the operation, with the session token of this moment.
    template <Record Request>
    void doBusiness(const Request &request, RemoteResponder responder)
    {
        send(amf::toValue(request, Platform::settings().ALIAS_PREFIX), std::move(responder));
    }

protected:
    BusinessService(const char *destination, QString Settings::*source,
                    std::optional<std::chrono::milliseconds> timeout = std::nullopt);

    static constexpr std::chrono::seconds REQUEST_TIMEOUT{20};

private:
    void send(const amf::TypedObject &request, RemoteResponder responder);

    amf::RemotingClient m_client;
};

/// Distances, vessel particulars and saved estimates.
struct ATServiceLocator final : BusinessService, Singleton<ATServiceLocator>
{
    explicit ATServiceLocator(singletonEnforcer)
        : BusinessService("pelux-atservice", &Settings::AT_SOURCE, REQUEST_TIMEOUT)
    {}
};

/// Accounts.
struct OPServiceLocator final : BusinessService, Singleton<OPServiceLocator>
{
    explicit OPServiceLocator(singletonEnforcer)
        : BusinessService("pelux-opservice", &Settings::OP_SOURCE)
    {}
};

/// Ports and route points.
struct SPServiceLocator final : BusinessService, Singleton<SPServiceLocator>
{
    explicit SPServiceLocator(singletonEnforcer)
        : BusinessService("pelux-spservice", &Settings::SP_SOURCE)
    {}
};

/// Feedback.
struct SMServiceLocator final : BusinessService, Singleton<SMServiceLocator>
{
    explicit SMServiceLocator(singletonEnforcer)
        : BusinessService("pelux-smservice", &Settings::SM_SOURCE)
    {}
};

/// Dictionaries.
struct PAServiceLocator final : BusinessService, Singleton<PAServiceLocator>
{
    explicit PAServiceLocator(singletonEnforcer)
        : BusinessService("pelux-paservice", &Settings::PA_SOURCE, REQUEST_TIMEOUT)
    {}
};

/// The ship list.
struct SIServiceLocator final : BusinessService, Singleton<SIServiceLocator>
{
    explicit SIServiceLocator(singletonEnforcer)
        : BusinessService("pelux-siservice", &Settings::SI_SOURCE)
    {}
};

} // namespace brellix
