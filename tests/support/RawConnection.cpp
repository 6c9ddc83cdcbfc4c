/*
 * Talks to a service over a blocking IPv4 socket, with deadlines kept by `poll`. Whatever arrives
 * is gathered in one buffer by `receive`; `response` cuts single answers off its front, and
 * `closure` hands over all that is left once the other end has closed. The free functions at the
 * end build requests to send.
 */
#include "support/RawConnection.h"

#include "amf/Messages.h"

#include <QUrl>

#include <arpa/inet.h>
#include <cerrno>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono;

namespace brellix::test {
namespace {

sockaddr_in addressOf(const char *host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    if (inet_pton(AF_INET, host, &address.sin_addr) != 1)
        throw std::invalid_argument(std::string("Not an IPv4 address: ") + host);
    return address;
}

[[noreturn]] void fail(const char *what)
{
    throw std::runtime_error(std::string(what) + ": " + strerror(errno));
}

} // namespace

RawConnection::RawConnection(const QString &baseUrl, const char *from)
    : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    if (m_socket < 0)
        fail("socket");
    const QUrl url(baseUrl);
    // Port 0 fixes only the client's address and leaves the choice of port to the system.
    const sockaddr_in local = addressOf(from, 0);
    const sockaddr_in remote = addressOf(qPrintable(url.host()), url.port());
    const int on = 1;
    // Without this, small pieces could be held back and merged, and a request sent bit by bit
    // would not arrive that way.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (bind(m_socket, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0)
        fail("bind");
    if (connect(m_socket, reinterpret_cast<const sockaddr *>(&remote), sizeof remote) != 0)
        fail("connect");
}

RawConnection::~RawConnection()
{
    if (m_socket >= 0)
        close(m_socket);
}

// The moved-from object is left with -1, so its destructor does not close the socket that now
// belongs here.
RawConnection::RawConnection(RawConnection &&other) noexcept
    : m_socket(std::exchange(other.m_socket, -1)), m_received(std::move(other.m_received))
{}

bool RawConnection::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        // Sending to a closed connection would raise SIGPIPE and end the test process; with the
        // flag it returns an error. The call may also take only part of the bytes, hence the loop.
        const ssize_t sent = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0)
            return false;
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

bool RawConnection::receive(milliseconds patience)
{
    pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
    // True means only that no close was seen, not that bytes came, so callers keep their own
    // deadline.
    if (poll(&waiting, 1, int(patience.count())) <= 0)
        return true;
    char chunk[4096];
    const ssize_t size = recv(m_socket, chunk, sizeof chunk, 0);
    if (size <= 0)
        return false;
    m_received.append(chunk, size_t(size));
    return true;
}

std::optional<std::string> RawConnection::closure(milliseconds patience)
{
    const auto end = steady_clock::now() + patience;
    // The time left is worked out anew on each round, so a service that sends a little now and
    // then cannot stretch the patience.
    while (receive(duration_cast<milliseconds>(end - steady_clock::now()))) {
        if (steady_clock::now() >= end)
            return std::nullopt;
    }
    return std::exchange(m_received, {});
}

std::optional<std::string> RawConnection::response(milliseconds patience)
{
    const auto end = steady_clock::now() + patience;
    while (true) {
        const size_t headerEnd = m_received.find("\r\n\r\n");
        if (headerEnd != std::string::npos) {
            const std::string_view header = std::string_view(m_received).substr(0, headerEnd);
            const size_t field = header.find("Content-Length: ");
            // The 16 skipped are the length of "Content-Length: ", and stoul stops at the line's
            // end. With headerEnd 60 and a length of 5, the whole response is 60 + 4 + 5 = 69
            // bytes. Without the field the body counts as empty.
            const size_t length =
                field == std::string::npos ? 0 : std::stoul(std::string(header.substr(field + 16)));
            const size_t size = headerEnd + 4 + length;
            if (m_received.size() >= size) {
                std::string whole = m_received.substr(0, size);
                // Bytes of a following response stay in the buffer for the next call.
                m_received.erase(0, size);
                return whole;
            }
        }
        const auto left = duration_cast<milliseconds>(end - steady_clock::now());
        if (left <= 0ms || !receive(left))
            return std::nullopt;
    }
}

bool RawConnection::isHeld() const
{
    pollfd waiting{.fd = m_socket, .events = POLLIN, .revents = 0};
    // POLLIN is reported for data and for the end of the stream alike, so 0 means neither. Bytes
    // already moved to m_received are not considered.
    return poll(&waiting, 1, 0) == 0;
}

bool RawConnection::isDelivered() const
{
    // What is still unacknowledged; on loopback the other end acknowledges what it has queued.
    int unacknowledged = 0;
    return ioctl(m_socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
}

std::string callWith(const QByteArray &body, bool keepAlive)
{
    // HTTP/1.1 keeps a connection open by default, so only closing needs a header.
    return "POST /messagebroker/amf HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
           + std::string(amf::CONTENT_TYPE) + "\r\nContent-Length: " + std::to_string(body.size())
           + "\r\n" + (keepAlive ? "" : "Connection: close\r\n") + "\r\n" + body.toStdString();
}

std::string pingCall(bool keepAlive)
{
    return callWith(amf::writeRequest({.responseId = "/1", .isPing = true}), keepAlive);
}

} // namespace brellix::test
