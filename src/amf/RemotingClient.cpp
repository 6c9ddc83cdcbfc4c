/*
 * Fills a request with the destination's name and source and passes it to the shared
 * RemotingSession, which sends it and later runs the responder.
 */
#include "amf/RemotingClient.h"

#include "amf/RemotingSession.h"

namespace brellix::amf {

// The destination is fixed here for the life of the client.
RemotingClient::RemotingClient(Destination destination) : m_destination(std::move(destination)) {}

void RemotingClient::call(const QString &operation, const QVariantList &arguments,
                          RemoteResponder responder)
{
    // The ids stay empty here, as send sets them.
    const Request request{.destination = m_destination.name,
                          .source = m_destination.source,
                          .operation = operation,
                          .arguments = arguments};
    RemotingSession::getInstance().send(m_destination.endpoint, request, m_destination.timeout,
                                        std::move(responder));
}

} // namespace brellix::amf
