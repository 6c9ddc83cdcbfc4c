#include "gateway/Callers.h"

#include <boost/beast/core/string.hpp>

#include <algorithm>

namespace brellix::server {
namespace {

namespace asio = boost::asio;
using asio::ip::address;

address plain(const address &address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address;
}

/// The right-most entry of the last X-Forwarded-For field: several fields make one list.
std::optional<address> lastForwarded(const HttpHeader &header)
{
    std::optional<std::string_view> list;
    for (const auto &field : header) {
        if (boost::beast::iequals(field.name_string(), "X-Forwarded-For"))
            list = field.value();
    }
    if (!list)
        return std::nullopt;
    std::string_view entry = list->substr(list->find_last_of(',') + 1);
    const auto isSpace = [](char letter) { return letter == ' ' || letter == '\t'; };
    while (!entry.empty() && isSpace(entry.front()))
        entry.remove_prefix(1);
    while (!entry.empty() && isSpace(entry.back()))
        entry.remove_suffix(1);

    boost::system::error_code error;
    const address found = asio::ip::make_address(entry, error);
    if (error)
        return std::nullopt;
    return found;
}

} // namespace

address callerOf(const address &peer, const HttpHeader &header, const std::optional<address> &proxy)
{
    if (!proxy || plain(peer) != plain(*proxy))
        return peer;
    return lastForwarded(header).value_or(peer);
}

QString textOf(const address &address)
{
    return QString::fromStdString(plain(address).to_string());
}

std::string ownerOf(const address &address)
{
    const asio::ip::address plainAddress = plain(address);
    if (plainAddress.is_v4())
        return plainAddress.to_string();
    auto bytes = plainAddress.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

} // namespace brellix::server
