#pragma once

#include "gateway/BodyBudget.h"
#include "gateway/HttpAnswers.h"
#include "gateway/HttpLimits.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace brellix::server {

/// One client's connection: reads its requests one after another within the limits, has the
/// workers answer each, and writes the answers back. Its handlers run on a strand of their own.
class HttpConnection : public std::enable_shared_from_this<HttpConnection>
{
public:
    struct Context
    {
        const Gateway &gateway;
        const HttpLimits limits;
        /// Through which the clients' own addresses arrive in a header.
        const std::optional<boost::asio::ip::address> proxy;
        boost::asio::thread_pool &workers;
        BodyBudget &bodyBudget;
    };

    /// `onEnd` runs when the connection is gone.
    HttpConnection(boost::asio::ip::tcp::socket socket, boost::asio::ip::address peer,
                   const Context &context, std::function<void()> onEnd);
    ~HttpConnection();

    void start();
    /// Closes the connection, at once unless a request has begun to arrive: that one is read to the
    /// end and answered first. Safe from any thread.
    void stop();

private:
    /// At a stop, a request that has begun to arrive is still read and answered.
    bool hasRequestBegun();
    void awaitRequest();
    void readHeader();
    void onHeader(boost::beast::error_code error);
    void readBody();
    void onBody(boost::beast::error_code error);
    void answer(HttpResponse response, bool isWholeRequestRead);
    /// Stops sending, and reads what the client still sends, so that it gets the answer before
    /// the connection closes.
    void drain();
    void discard();
    /// Answers a request that cannot be read, or drops the connection.
    void fail(boost::beast::error_code error);

    boost::beast::tcp_stream m_stream;
    const boost::asio::ip::address m_peer;
    const Context &m_context;
    const std::function<void()> m_onEnd;
    boost::beast::flat_buffer m_buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> m_parser;
    /// Who sent the request being answered.
    QString m_caller;
    std::optional<BodyBudget::Share> m_bodyShare;
    HttpResponse m_response;
    /// Between requests; in one, from its first byte to the end of its answer; or after a refusal,
    /// waiting for the client to close.
    enum class Phase { Idle, InRequest, Draining } m_phase = Phase::Idle;
    bool m_isStopping = false;
};

} // namespace brellix::server
