#pragma once

#include "amf/Messages.h"
#include "amf/RecordValue.h"
#include "platform/Settings.h"

namespace brellix::test {

/// Calls a service and waits for the reply. Unlike the application's proxies it needs no platform
/// and no event loop, and works on any thread.
class BlockingClient
{
public:
    explicit BlockingClient(QString baseUrl) : m_baseUrl(std::move(baseUrl)) {}

    /// A failure on the way comes back as a fault.
    amf::Reply call(const QString &destination, const QString &operation,
                    const QVariantList &arguments) const;
    amf::Reply send(const amf::Request &request) const;

    /// The request's name tells which service it is for.
    template <Record Request>
    amf::Reply doBusiness(const Request &request) const
    {
        const QString letters = amf::recordName<Request>().mid(qstrlen("InParam"), 2).toLower();
        return call("pelux-" + letters + "service", "doBusiness",
                    {amf::toValue(request, Settings().ALIAS_PREFIX), token});
    }

    /// Keeps the token for the calls that follow. False when the login is refused.
    bool signIn(const QString &email, const QString &password);

    QString token;
    /// The address that the calls come from; the system chooses when it is empty.
    QString localAddress;
    /// The X-Forwarded-For header of the calls, as a proxy sets it; none when empty.
    QString forwardedFor;

private:
    QString m_baseUrl;
};

} // namespace brellix::test
