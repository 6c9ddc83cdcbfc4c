/*
 * Sends gateway operations through a remoting client that is bound to one source when the service
 * is constructed.
 */
#include "service/GatewayServices.h"

namespace brellix {

GatewayService::GatewayService(const char *source)
    : m_client(
        {.endpoint = Platform::settings().AMFPHP_ENDPOINT, .name = "amfphp", .source = source})
{}

void GatewayService::doBusiness(const QString &operation, const QVariantMap &parameters,
                                RemoteResponder responder)
{
    // The map travels whole, as the call's single argument.
    m_client.call(operation, {QVariant(parameters)}, std::move(responder));
}

} // namespace brellix
