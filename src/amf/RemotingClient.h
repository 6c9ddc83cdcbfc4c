#pragma once

#include "amf/RemoteResponder.h"

#include <QUrl>

#include <chrono>
#include <optional>

namespace brellix::amf {

/// Calls the operations of one remoting destination over HTTP or HTTPS. A call is sent at once and
/// never repeated; any number may be pending.
class RemotingClient
{
public:
    struct Destination
    {
        QUrl endpoint;
        QString name;
        QString source;
        /// Without one a call waits until the transport gives up.
        std::optional<std::chrono::milliseconds> timeout;
    };

    explicit RemotingClient(Destination destination);

    void call(const QString &operation, const QVariantList &arguments, RemoteResponder responder);

private:
    Destination m_destination;
};

} // namespace brellix::amf
