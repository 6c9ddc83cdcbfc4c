/*
 * Connects a business service to its remoting client and adds the session token to each request.
 */
#include "service/BusinessServices.h"

#include "session/GClient.h"

namespace brellix {

// The member pointer selects this service's adapter class; the settings are read once, here.
BusinessService::BusinessService(const char *destination, QString Settings::*source,
                                 std::optional<std::chrono::milliseconds> timeout)
    : m_client({.endpoint = Platform::settings().ENDPOINT,
                .name = destination,
                .source = Platform::settings().*source,
                .timeout = timeout})
{}

void BusinessService::send(const amf::TypedObject &request, RemoteResponder responder)
{
    // Looked up on each call, so a new login counts from the next request on.
    const QString &token = GClient::getInstance().userInfo.uuid;
    m_client.call("doBusiness", {request, token}, std::move(responder));
}

} // namespace brellix
