#pragma once

#include <QString>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brellix::test {

/// A bare TCP connection to a service, which sends exactly what it is given: for holding a
/// connection idle, or sending a request piece by piece. Any loopback address 127.x.y.z may be its
/// own, so that a test can stand for several clients. Works on any thread; what cannot be done
/// throws.
class RawConnection
{
public:
    RawConnection(const QString &baseUrl, const char *from = "127.0.0.1");
    ~RawConnection();
    RawConnection(RawConnection &&other) noexcept;
    RawConnection &operator=(RawConnection &&) = delete;

    /// False once the service has closed the connection.
    bool send(std::string_view bytes);
    /// Everything that the service sent until it closed the connection, or nothing when it still
    /// holds it open after `patience`.
    std::optional<std::string> closure(std::chrono::milliseconds patience);
    /// One whole response, or nothing when none came within `patience`.
    std::optional<std::string> response(std::chrono::milliseconds patience);
    /// True while the service neither closed the connection nor sent anything.
    bool isHeld() const;
    /// True once the service's system has taken every byte sent, so that the service itself can
    /// see them.
    bool isDelivered() const;

private:
    /// Takes what arrived until `patience` ends; false once the service has closed the connection.
    bool receive(std::chrono::milliseconds patience);

    int m_socket = -1;
    std::string m_received;
};

/// A whole HTTP request that posts this body to the gateway.
std::string callWith(const QByteArray &body, bool keepAlive = true);
/// One that pings the gateway.
std::string pingCall(bool keepAlive = true);

} // namespace brellix::test
