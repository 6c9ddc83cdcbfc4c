#pragma once

#include <QString>

#include <boost/asio/ip/address.hpp>

#include <string>

namespace brellix::server {

/// The address itself, or the IPv4 address that it carries mapped into IPv6.
boost::asio::ip::address plain(const boost::asio::ip::address &address);

/// What the limits of one address count by: an IPv4 address, and for IPv6 its /64 network, which
/// one subscriber commands whole.
std::string ownerOf(const boost::asio::ip::address &address);
/// The same of an address written as text. A text that is no address counts by itself.
QString ownerOf(const QString &address);

} // namespace brellix::server
