#pragma once

#include <QString>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

namespace brellix::server {

class Gateway;

/// Serves the gateway and the web pages over HTTP, on threads of its own.
class HttpServer
{
public:
    explicit HttpServer(const Gateway &gateway);
    ~HttpServer();

    /// Takes a free port for 0. Gives the port that it now answers on, or nothing.
    std::optional<int> start(const QString &host, int port);
    /// Takes no more connections, and tells whether the open ones ended in the given time. If they
    /// did not, the destructor goes on waiting for them.
    bool stop(std::chrono::milliseconds limit);

private:
    class Listener;

    std::unique_ptr<Listener> m_listener;
    std::future<void> m_serving;
};

} // namespace brellix::server
