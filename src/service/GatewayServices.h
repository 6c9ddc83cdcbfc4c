#pragma once

#include "amf/RemotingClient.h"
#include "platform/Singleton.h"

namespace brellix {

/// The proxy of a service behind AMFPHP_ENDPOINT. Its calls carry no session token.
class GatewayService
{
public:
    void doBusiness(const QString &operation, const QVariantMap &parameters,
                    RemoteResponder responder);

protected:
    explicit GatewayService(const char *source);

private:
    amf::RemotingClient m_client;
};

/// "getAd", "addAdShow" and "getAdShowedList".
struct AdServiceAmf final : GatewayService, Singleton<AdServiceAmf>
{
    explicit AdServiceAmf(singletonEnforcer) : GatewayService("OrvoCustomTool/AdService") {}
};

/// "getUserAlertMsg".
struct AlertServiceAmf final : GatewayService, Singleton<AlertServiceAmf>
{
    explicit AlertServiceAmf(singletonEnforcer) : GatewayService("OrvoCustomTool/AlertService") {}
};

} // namespace brellix
