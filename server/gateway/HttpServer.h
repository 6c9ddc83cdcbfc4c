#pragma once

#include "gateway/HttpLimits.h"

#include <QString>

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <memory>
#include <optional>

namespace brellix::server {

class Gateway;

/// Serves the gateway and the web pages over HTTP, on threads of its own. Any number of clients may
/// be slow to send or leave their connections idle: within the limits, that costs the others
/// nothing.
class HttpServer
{
public:
    using Address = boost::asio::ip::address;

    /// A request through `proxy` counts as one from the client that the proxy names.
    HttpServer(const Gateway &gateway, const HttpLimits &limits,
               const std::optional<Address> &proxy = std::nullopt);
    ~HttpServer();

    /// Takes a free port for 0. Gives the port that it now answers on, or nothing.
    std::optional<int> start(const QString &host, int port);
    /// Takes no more connections and closes the idle ones; tells whether the requests being
    /// answered were answered in the given time. If they were not, the destructor goes on waiting.
    bool stop(std::chrono::milliseconds limit);

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
};

} // namespace brellix::server
