/*
 * Accepts connections within a total and a per-owner limit, runs their input and output on two
 * threads and answers their calls on a pool of 32. start() binds the port, begins the first accept
 * and launches the readers; each socket is then admitted or dropped before the next accept. An
 * admitted connection is kept alive by its own handlers, while the table here holds a weak
 * reference until the end callback removes it. stop() closes the acceptor and tells the open
 * connections to end, and the readers return once no work is left.
 */
#include "gateway/HttpServer.h"

#include "gateway/Addresses.h"
#include "gateway/Callers.h"
#include "gateway/HttpConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <sys/resource.h>
#include <thread>

using namespace std::chrono_literals;

namespace brellix::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr int READER_COUNT = 2;
/// How many requests are answered at once.
constexpr int WORKER_COUNT = 32;
/// File descriptors kept for the database and the data files.
constexpr rlim_t RESERVED_FILES = 64;

size_t openFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A limit of 1024 files allows 960 connections; at 128 or below, or if getrlimit fails, the
    // result is 64.
    return limit.rlim_cur > 2 * RESERVED_FILES ? limit.rlim_cur - RESERVED_FILES : RESERVED_FILES;
}

} // namespace

class HttpServer::Listener
{
public:
    Listener(const Gateway &gateway, const HttpLimits &limits,
             const std::optional<asio::ip::address> &proxy)
        : m_context{gateway, limits, proxy, m_workers, m_bodyBudget}
    {}

    ~Listener()
    {
        // This only asks for the stop; the wait after it has no limit. Once the readers have
        // returned, no handler can give the pool another job, so the pool is joined last.
        stop(0ms);
        if (m_serving.valid())
            m_serving.wait();
        m_workers.join();
    }

    std::optional<int> start(const QString &host, int port)
    {
        boost::system::error_code error;
        const auto found = tcp::resolver(m_io).resolve(host.toStdString(), std::to_string(port),
                                                       tcp::resolver::passive, error);
        if (error || found.empty())
            return std::nullopt;
        // Without SO_REUSEPORT, so that a second service cannot share the port unnoticed.
        m_acceptor.open(found->endpoint().protocol(), error);
        // Each step runs only if the one before succeeded, so the first failure reaches the check
        // at the end.
        if (!error)
            m_acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error)
            m_acceptor.bind(found->endpoint(), error);
        if (!error)
            m_acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error)
            return std::nullopt;

        // For port 0 the system picks a free port, so the number is read back from the socket.
        const int bound = m_acceptor.local_endpoint().port();
        // Must come before run(), which returns at once when there is no work.
        accept();
        // The jthreads are joined as the lambda ends, so m_serving becomes ready only after both
        // readers have returned.
        m_serving = std::async(std::launch::async, [this] {
            std::vector<std::jthread> readers;
            for (int count = 1; count < READER_COUNT; ++count)
                readers.emplace_back([this] { m_io.run(); });
            m_io.run();
        });
        return bound;
    }

    bool stop(std::chrono::milliseconds limit)
    {
        // Posted, because the acceptor and the timer are used on this strand and must not be
        // touched from the caller's thread.
        asio::post(m_acceptor.get_executor(), [this] {
            boost::system::error_code ignored;
            m_acceptor.close(ignored);
            m_retry.cancel();
            for (const auto &connection : openConnections())
                connection->stop();
        });
        // False means that requests are still in progress; they go on, and a later call can wait
        // again.
        return !m_serving.valid() || m_serving.wait_for(limit) == std::future_status::ready;
    }

private:
    void accept()
    {
        // A strand for each socket keeps the handlers of one connection from overlapping, though
        // two threads run them.
        m_acceptor.async_accept(asio::make_strand(m_io),
                                std::bind_front(&Listener::onAccept, this));
    }

    void onAccept(boost::system::error_code error, tcp::socket socket)
    {
        if (!m_acceptor.is_open())
            return;
        if (!error) {
            admit(std::move(socket));
            return accept();
        }
        // Most likely the files ran out: let the open connections close some first.
        m_retry.expires_after(100ms);
        // If the timer fired just before stop() cancelled it, accept() still runs, fails on the
        // closed acceptor and ends in onAccept().
        m_retry.async_wait([this](boost::system::error_code cancelled) {
            if (!cancelled)
                accept();
        });
    }

    /// Runs on the acceptor's strand.
    void admit(tcp::socket socket)
    {
        boost::system::error_code error;
        const auto peer = socket.remote_endpoint(error).address();
        if (error)
            return;
        // An answer goes out in one write; a wait for the acknowledgement of the one before would
        // only delay it.
        socket.set_option(tcp::no_delay(true), error);
        const std::string owner = ownerOf(peer);
        std::shared_ptr<HttpConnection> connection;
        {
            const std::scoped_lock lock(m_mutex);
            // This adds a count of 0 for a new owner, which a refusal has to erase again. By
            // default an owner's 65th connection is dropped unanswered.
            int &count = m_perOwner[owner];
            if (count >= m_context.limits.connectionsPerAddress || m_open.size() >= m_openLimit) {
                if (count == 0)
                    m_perOwner.erase(owner);
                return;
            }
            ++count;
            const quint64 number = ++m_lastNumber;
            connection =
                std::make_shared<HttpConnection>(std::move(socket), peer, m_context,
                                                 [this, owner, number] { release(owner, number); });
            m_open.emplace(number, connection);
        }
        // Started after the lock is released, since the end of a connection calls release(), which
        // takes the same mutex.
        connection->start();
    }

    void release(const std::string &owner, quint64 number)
    {
        const std::scoped_lock lock(m_mutex);
        if (--m_perOwner[owner] == 0)
            m_perOwner.erase(owner);
        m_open.erase(number);
    }

    // The caller drops these references after the lock is gone. Dropping the last one under it
    // would deadlock, as release() locks m_mutex too.
    std::vector<std::shared_ptr<HttpConnection>> openConnections()
    {
        std::vector<std::shared_ptr<HttpConnection>> open;
        const std::scoped_lock lock(m_mutex);
        for (const auto &[_, connection] : m_open) {
            // Empty for a connection that is being destroyed but has not reached release() yet.
            if (auto alive = connection.lock())
                open.push_back(std::move(alive));
        }
        return open;
    }

    // Declared first, since the acceptor and the timer are built on it and must be destroyed
    // before it.
    asio::io_context m_io;
    asio::thread_pool m_workers{WORKER_COUNT};
    BodyBudget m_bodyBudget{HttpLimits::BODY_BUDGET, HttpLimits::BODY_BUDGET_PER_ADDRESS};
    const HttpConnection::Context m_context;
    tcp::acceptor m_acceptor{asio::make_strand(m_io)};
    asio::steady_timer m_retry{m_acceptor.get_executor()};
    const size_t m_openLimit = openFileLimit();

    std::mutex m_mutex;
    std::map<std::string, int> m_perOwner;
    std::map<quint64, std::weak_ptr<HttpConnection>> m_open;
    quint64 m_lastNumber = 0;

    std::future<void> m_serving;
};

HttpServer::HttpServer(const Gateway &gateway, const HttpLimits &limits,
                       const std::optional<Address> &proxy)
    : m_listener(std::make_unique<Listener>(gateway, limits, proxy))
{}

HttpServer::~HttpServer() = default;

std::optional<int> HttpServer::start(const QString &host, int port)
{
    return m_listener->start(host, port);
}

bool HttpServer::stop(std::chrono::milliseconds limit)
{
    return m_listener->stop(limit);
}

} // namespace brellix::server
