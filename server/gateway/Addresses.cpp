/*
 * Brings addresses to one form, so that an IPv4 client counts the same whether it arrives as IPv4
 * or mapped into IPv6, and derives from that form the key that limits count by.
 */
#include "gateway/Addresses.h"

#include <algorithm>

namespace brellix::server {

namespace asio = boost::asio;

asio::ip::address plain(const asio::ip::address &address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address;
}

std::string ownerOf(const asio::ip::address &address)
{
    const asio::ip::address plainAddress = plain(address);
    if (plainAddress.is_v4())
        return plainAddress.to_string();
    auto bytes = plainAddress.to_v6().to_bytes();
    // Clears the last 8 of the 16 bytes: 2001:db8:1:2:3:4:5:6 becomes 2001:db8:1:2::/64.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

QString ownerOf(const QString &address)
{
    boost::system::error_code error;
    const asio::ip::address parsed = asio::ip::make_address(address.toStdString(), error);
    return error ? address : QString::fromStdString(ownerOf(parsed));
}

} // namespace brellix::server
