#pragma once

#include <QString>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <optional>

namespace brellix::server {

class Gateway;

using HttpHeader = boost::beast::http::request_header<>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

/// A response of plain text, for a request that is not carried out.
HttpResponse refusal(boost::beast::http::status status, const char *text);

/// True for a request that the gateway answers. Only the body of such a request is ever read.
bool isCall(const HttpHeader &header);
/// The refusal of a call that its headers already rule out, before its body is read.
std::optional<HttpResponse> refusalOfCall(const HttpHeader &header);
/// The gateway's answer to this body, from a client at this address.
HttpResponse answerCall(const Gateway &gateway, const std::string &body, const QString &address);

/// One of the web pages in the client's language, or a refusal for any other request.
HttpResponse answerPage(const HttpHeader &header);

} // namespace brellix::server
