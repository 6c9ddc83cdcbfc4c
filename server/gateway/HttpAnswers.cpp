/*
 * Tells from a request's headers whether it is a gateway call, and builds the response for either
 * kind. A call passes isCall(), then refusalOfCall(), and once its body is read, answerCall();
 * other requests go to answerPage(), which needs the headers alone. The connection sets the
 * version, keep-alive and content length before it writes a response.
 */
#include "gateway/HttpAnswers.h"

#include "amf/Messages.h"
#include "gateway/Gateway.h"
#include "pages/Pages.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace brellix::server {
namespace {

namespace http = boost::beast::http;

constexpr std::string_view GATEWAY_PATHS[] = {"/messagebroker/amf", "/amfphp/Amfphp/"};

HttpResponse answer(std::string content, const char *type)
{
    HttpResponse response(http::status::ok, 11);
    response.set(http::field::content_type, type);
    response.body() = std::move(content);
    return response;
}

QUrl urlOf(const HttpHeader &header)
{
    const auto target = header.target();
    return QUrl::fromEncoded(QByteArray(target.data(), qsizetype(target.size())));
}

} // namespace

HttpResponse refusal(http::status status, const char *text)
{
    HttpResponse response = answer(text, "text/plain");
    response.result(status);
    return response;
}

bool isCall(const HttpHeader &header)
{
    // The query is left out of the comparison, so /messagebroker/amf?x=1 is still a call.
    const std::string path = urlOf(header).path().toStdString();
    return header.method() == http::verb::post && std::ranges::count(GATEWAY_PATHS, path) > 0;
}

std::optional<HttpResponse> refusalOfCall(const HttpHeader &header)
{
    // A prefix is enough, so parameters may follow the media type.
    if (!std::string_view(header[http::field::content_type]).starts_with(amf::CONTENT_TYPE))
        return refusal(http::status::unsupported_media_type,
                       "The body must be of type application/x-amf");
    const auto encoding = header[http::field::content_encoding];
    if (!encoding.empty() && encoding != "identity")
        return refusal(http::status::unsupported_media_type, "The body must not be compressed");
    return std::nullopt;
}

HttpResponse answerCall(const Gateway &gateway, const std::string &body, const QString &address)
{
    const auto reply =
        gateway.respond(QByteArrayView(body.data(), qsizetype(body.size())), address);
    // A refused operation does not end here: it is a fault inside a normal reply with status 200.
    if (!reply)
        return refusal(http::status::bad_request, "The body is not an AMF request");
    return answer(reply->toStdString(), amf::CONTENT_TYPE);
}

HttpResponse answerPage(const HttpHeader &header)
{
    const QUrl url = urlOf(header);
    const QString locale = QUrlQuery(url).queryItemValue("locale", QUrl::FullyDecoded);
    // A locale in the query wins over Accept-Language, even when it is empty.
    const std::string language = QUrlQuery(url).hasQueryItem("locale")
                                     ? locale.toStdString()
                                     : std::string(header[http::field::accept_language]);
    const auto page = findPage(url.path(QUrl::FullyDecoded).toStdString(), language);
    // HEAD gets the same response as GET here; the connection drops the body later, after its
    // length is set.
    const bool isRead = header.method() == http::verb::get || header.method() == http::verb::head;
    if (!page || !isRead)
        return refusal(http::status::not_found, "There is no such page");
    return answer(page->toStdString(), "text/html; charset=utf-8");
}

} // namespace brellix::server
