/*
 * Finds the client behind a request: the peer of the connection, unless that peer is the
 * configured proxy; then the forwarding header is parsed, with the peer as fallback.
 */
#include "gateway/Callers.h"

#include "gateway/Addresses.h"

#include <boost/beast/core/string.hpp>

namespace brellix::server {
namespace {

namespace asio = boost::asio;
using asio::ip::address;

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
    // Without a comma, find_last_of gives npos and npos + 1 wraps to 0, so the whole text is the
    // entry. "a, b" leaves " b", which is trimmed below.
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

} // namespace brellix::server
