#pragma once

#include "gateway/HttpLimits.h"

#include <QString>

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
    HttpServer(const Gateway &gateway, const HttpLimits &limits);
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
