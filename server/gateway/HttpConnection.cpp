/*
 * Runs one connection as a chain of asynchronous steps: wait for a first byte, read the header,
 * then answer at once or read the body and hand it to a worker. After the answer the chain starts
 * over, drains unread input or ends. Pending handlers hold a shared_ptr to the connection, so a
 * handler that starts no further step lets the object go, which closes the socket. The
 * connection's state changes on the stream's executor, which is why a worker posts its response
 * back there.
 */
#include "gateway/HttpConnection.h"

#include "gateway/Addresses.h"
#include "gateway/Callers.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace brellix::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr size_t READ_SIZE = 4096;
constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";

bool isCut(beast::error_code error)
{
    // After these errors no answer is sent: the time ran out, the operation was cancelled or the
    // client has gone. fail() answers the others with a status.
    return error == beast::error::timeout || error == asio::error::operation_aborted
           || error == http::error::end_of_stream || error == asio::error::eof
           || error == asio::error::connection_reset || error == asio::error::broken_pipe
           || error == http::error::partial_message;
}

} // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, asio::ip::address peer,
                               const Context &context, std::function<void()> onEnd)
    : m_stream(std::move(socket)),
      m_peer(std::move(peer)),
      m_context(context),
      m_onEnd(std::move(onEnd))
{}

HttpConnection::~HttpConnection()
{
    m_onEnd();
}

void HttpConnection::start()
{
    // shared_from_this() needs a shared_ptr that already owns the object, so this cannot move into
    // the constructor.
    asio::dispatch(m_stream.get_executor(), [self = shared_from_this()] { self->awaitRequest(); });
}

void HttpConnection::stop()
{
    asio::post(m_stream.get_executor(), [self = shared_from_this()] {
        // For a request in progress the flag is enough: answer() then turns keep-alive off, and
        // the connection ends after the response.
        self->m_isStopping = true;
        if (self->m_phase == Phase::Draining)
            return self->m_stream.close();
        // A read that has taken the first bytes of a request completes even when cancelled; one
        // that has found nothing yet ends the connection.
        if (self->m_phase == Phase::Idle && !self->hasRequestBegun())
            self->m_stream.cancel();
    });
}

bool HttpConnection::hasRequestBegun()
{
    beast::error_code ignored;
    // The buffer can hold the start of a next request that came along with the last one;
    // available() counts bytes received but not yet read.
    return m_buffer.size() > 0 || m_stream.socket().available(ignored) > 0;
}

void HttpConnection::awaitRequest()
{
    m_phase = Phase::Idle;
    // Catches a stop that came while a keep-alive answer was already being written.
    if (m_isStopping && !hasRequestBegun())
        return m_stream.close();
    // A Beast parser reads a single message, so each request needs a new one.
    m_parser.emplace();
    m_parser->header_limit(HttpLimits::HEADER_BYTES);
    m_parser->body_limit(HttpLimits::BODY_BYTES);
    // With bytes already here, waiting for more could stall a request that has arrived whole.
    if (m_buffer.size() > 0)
        return readHeader();

    // The time for a request starts with its first byte; until then the connection is idle.
    m_stream.expires_after(m_context.limits.idleTime);
    m_stream.async_read_some(m_buffer.prepare(READ_SIZE),
                             [self = shared_from_this()](beast::error_code error, size_t size) {
                                 if (error)
                                     return;
                                 self->m_buffer.commit(size);
                                 self->readHeader();
                             });
}

void HttpConnection::readHeader()
{
    m_phase = Phase::InRequest;
    // This one deadline covers header and body; readBody() does not renew it.
    m_stream.expires_after(m_context.limits.requestTime);
    http::async_read_header(
        m_stream, m_buffer, *m_parser,
        [self = shared_from_this()](beast::error_code error, size_t) { self->onHeader(error); });
}

void HttpConnection::onHeader(beast::error_code error)
{
    if (error)
        return fail(error);
    const HttpHeader &header = m_parser->get().base();
    // A request without a body is done after its header, so its connection can stay open. With a
    // body still unread, the connection is drained instead.
    if (!isCall(header))
        return answer(answerPage(header), m_parser->is_done());
    if (auto refusal = refusalOfCall(header))
        return answer(std::move(*refusal), false);
    // Each request through a proxy may come from another client.
    m_caller = textOf(callerOf(m_peer, header, m_context.proxy));
    // A body in chunks may come to the largest size.
    const size_t size = m_parser->content_length().value_or(HttpLimits::BODY_BYTES);
    // A body of 64 kB needs no reservation. A chunked one reserves the full 16 MB, so four at once
    // fill an owner's share of 64 MB and a fifth is refused.
    if (size > HttpLimits::SMALL_BODY_BYTES) {
        auto share = m_context.bodyBudget.reserve(ownerOf(m_peer), size);
        if (!share)
            return answer(refusal(http::status::service_unavailable,
                                  "Too many large bodies are on their way; try again shortly"),
                          false);
        m_bodyShare.emplace(std::move(*share));
    }

    // A client that expects this line may hold its body back until it comes. The refusals above go
    // out first, so they can spare it the upload.
    if (header[http::field::expect] != "100-continue")
        return readBody();
    // The deadline of the request holds for this too.
    asio::async_write(m_stream, asio::buffer(CONTINUE),
                      [self = shared_from_this()](beast::error_code error, size_t) {
                          if (!error)
                              self->readBody();
                      });
}

void HttpConnection::readBody()
{
    http::async_read(
        m_stream, m_buffer, *m_parser,
        [self = shared_from_this()](beast::error_code error, size_t) { self->onBody(error); });
}

void HttpConnection::onBody(beast::error_code error)
{
    if (error)
        return fail(error);
    // The service must not end while a worker answers.
    asio::post(m_context.workers, [self = shared_from_this(),
                                   guard = asio::make_work_guard(m_stream.get_executor()),
                                   body = std::move(m_parser->get().body())] {
        // Runs on a worker thread. m_caller can be read here because it is not set again until
        // this answer is written and the next header is read.
        HttpResponse response = answerCall(self->m_context.gateway, body, self->m_caller);
        asio::post(self->m_stream.get_executor(), [self, response = std::move(response)]() mutable {
            self->answer(std::move(response), true);
        });
    });
}

void HttpConnection::answer(HttpResponse response, bool isWholeRequestRead)
{
    const auto &request = m_parser->get();
    // Gives the reservation back before the response is written, so a client slow to read its
    // answer holds none of the budget. If the connection is cut earlier, the destructor does it.
    m_bodyShare.reset();
    m_response = std::move(response);
    m_response.version(request.version());
    // The rest of an unread body would be taken for the next request, so such a connection is not
    // reused.
    m_response.keep_alive(request.keep_alive() && isWholeRequestRead && !m_isStopping);
    // Must come before the body is cleared: a HEAD response then still states the length that GET
    // would have.
    m_response.prepare_payload();
    if (request.method() == http::verb::head)
        m_response.body().clear();

    const bool keepsAlive = m_response.keep_alive();
    const bool mustDrain = !isWholeRequestRead;
    m_stream.expires_after(m_context.limits.requestTime);
    http::async_write(
        m_stream, m_response,
        [self = shared_from_this(), keepsAlive, mustDrain](beast::error_code error, size_t) {
            if (error)
                return;
            if (keepsAlive)
                return self->awaitRequest();
            if (mustDrain)
                return self->drain();
            self->m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, error);
        });
}

void HttpConnection::drain()
{
    beast::error_code ignored;
    // Closing a socket with unread input can reset the connection and cost the client its answer,
    // so only the sending side ends here. The deadline set in answer() is not renewed and bounds
    // the draining.
    m_stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    m_phase = Phase::Draining;
    discard();
}

void HttpConnection::discard()
{
    // What was read is dropped each time, so the buffer does not grow with what the client sends.
    m_buffer.clear();
    m_stream.async_read_some(m_buffer.prepare(READ_SIZE),
                             [self = shared_from_this()](beast::error_code error, size_t) {
                                 if (!error)
                                     self->discard();
                             });
}

void HttpConnection::fail(beast::error_code error)
{
    if (isCut(error))
        return;
    // The sizes in these texts repeat HEADER_BYTES and BODY_BYTES and have to change with them.
    if (error == http::error::header_limit)
        return answer(refusal(http::status::request_header_fields_too_large,
                              "The headers are larger than 16 kB"),
                      false);
    if (error == http::error::body_limit)
        return answer(refusal(http::status::payload_too_large, "The body is larger than 16 MB"),
                      false);
    answer(refusal(http::status::bad_request, "The request is not valid HTTP"), false);
}

} // namespace brellix::server
