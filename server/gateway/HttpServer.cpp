#include "gateway/HttpServer.h"

#include "gateway/Gateway.h"
#include "pages/Pages.h"

#include <httplib.h>

using namespace std::chrono_literals;

namespace brellix::server {
namespace {

constexpr const char *GATEWAY_PATHS[] = {"/messagebroker/amf", "/amfphp/Amfphp/"};
constexpr size_t MAX_BODY_SIZE = 16 * 1024 * 1024;
constexpr size_t WORKER_COUNT = 32;
/// How long a client may be silent in the middle of an exchange.
constexpr auto PATIENCE = 15s;

void refuse(httplib::Response &response, int status, const char *text)
{
    response.status = status;
    response.set_content(text, "text/plain");
}

void serveCall(const Gateway &gateway, const httplib::Request &request, httplib::Response &response,
               const httplib::ContentReader &read)
{
    if (!request.get_header_value("Content-Type").starts_with(amf::CONTENT_TYPE))
        return refuse(response, 415, "The body must be of type application/x-amf");

    // The library's own limit misses bodies that come in chunks or compressed.
    QByteArray body;
    size_t size = 0;
    const bool isWhole = read([&](const char *data, size_t length) {
        size += length;
        if (size <= MAX_BODY_SIZE)
            body.append(data, qsizetype(length));
        return size <= MAX_BODY_SIZE;
    });
    if (size > MAX_BODY_SIZE || response.status == 413)
        return refuse(response, 413, "The body is larger than 16 MB");

    const auto reply =
        isWhole ? gateway.respond(body, QString::fromStdString(request.remote_addr)) : std::nullopt;
    if (!reply)
        return refuse(response, 400, "The body is not an AMF request");
    response.set_content(reply->constData(), size_t(reply->size()), amf::CONTENT_TYPE);
}

void servePage(const httplib::Request &request, httplib::Response &response)
{
    const std::string language = request.has_param("locale")
                                     ? request.get_param_value("locale")
                                     : request.get_header_value("Accept-Language");
    const auto page = findPage(request.path, language);
    if (!page || (request.method != "GET" && request.method != "HEAD"))
        return refuse(response, 404, "There is no such page");
    response.set_content(page->toStdString(), "text/html; charset=utf-8");
}

bool isCall(const httplib::Request &request)
{
    return request.method == "POST" && std::ranges::count(GATEWAY_PATHS, request.path) > 0;
}

} // namespace

class HttpServer::Listener final : public httplib::Server
{
public:
    Listener()
    {
        new_task_queue = [] { return new httplib::ThreadPool(WORKER_COUNT); };
        set_payload_max_length(MAX_BODY_SIZE);
        set_tcp_nodelay(true);
        // An open connection occupies a worker, so each carries one request only.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(PATIENCE.count());
        set_read_timeout(PATIENCE);
        set_write_timeout(PATIENCE);
        // The default, SO_REUSEPORT, would let a second service share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    std::optional<int> bind(const std::string &host, int port)
    {
        if (port == 0)
            port = bind_to_any_port(host);
        else if (!bind_to_port(host, port))
            return std::nullopt;
        // The library queues five connections, and a client that finds no room loses a second.
        if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            return std::nullopt;
        return port;
    }
};

HttpServer::HttpServer(const Gateway &gateway) : m_listener(std::make_unique<Listener>())
{
    // This runs before any body is read, so only the gateway ever takes one in.
    m_listener->set_pre_routing_handler([](const auto &request, auto &response) {
        if (isCall(request))
            return Listener::HandlerResponse::Unhandled;
        servePage(request, response);
        return Listener::HandlerResponse::Handled;
    });
    for (const char *path : GATEWAY_PATHS)
        m_listener->Post(path, std::bind_front(serveCall, std::cref(gateway)));
}

HttpServer::~HttpServer()
{
    m_listener->stop();
}

std::optional<int> HttpServer::start(const QString &host, int port)
{
    const auto bound = m_listener->bind(host.toStdString(), port);
    if (!bound)
        return std::nullopt;
    m_serving = std::async(std::launch::async, [this] { m_listener->listen_after_bind(); });
    // A listener that does not run yet would ignore a stop.
    while (!m_listener->is_running()) {
        if (m_serving.wait_for(1ms) == std::future_status::ready)
            return std::nullopt;
    }
    return bound;
}

bool HttpServer::stop(std::chrono::milliseconds limit)
{
    m_listener->stop();
    return m_serving.wait_for(limit) == std::future_status::ready;
}

} // namespace brellix::server
