#pragma once

#include "gateway/HttpAnswers.h"

#include <QString>

#include <boost/asio/ip/address.hpp>

#include <optional>

namespace brellix::server {

/// Who a request comes from. Behind a proxy every connection is the proxy's own, so for a
/// connection from `proxy` the client is the right-most entry of X-Forwarded-For, the one that the
/// proxy itself added; what the client wrote before it is not to be trusted. The header of any
/// other peer is ignored, and a missing or malformed one leaves the peer as the caller.
boost::asio::ip::address callerOf(const boost::asio::ip::address &peer, const HttpHeader &header,
                                  const std::optional<boost::asio::ip::address> &proxy);

/// The address as the gateway sees it: an IPv4 address also when mapped into IPv6.
QString textOf(const boost::asio::ip::address &address);

} // namespace brellix::server
