#pragma once

#include "amf/RemoteResponder.h"

#include <QNetworkAccessManager>

#include <variant>

namespace brellix::amf {

/// One POST of an AMF body, on a connection of its own. It is never sent twice, and never anywhere
/// but to the given URL: a redirect is a fault. Destroying it abandons the request.
class HttpPost final : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype MAX_REPLY_SIZE = 32 << 20;

    /// The body of the response, or why there is none.
    using Outcome = std::variant<QByteArray, Fault>;

    /// `done` is called once, from the event loop, and may destroy this object. The cookie jar must
    /// outlive it.
    HttpPost(const QUrl &url, const QByteArray &body, QNetworkCookieJar &cookies,
             std::function<void(const Outcome &)> done);

private:
    void receive();
    Outcome outcome() const;

    // A manager makes a seventh request to one host wait for the first six, so none is shared.
    QNetworkAccessManager m_network;
    QNetworkReply *m_reply;
    QByteArray m_received;
};

} // namespace brellix::amf
