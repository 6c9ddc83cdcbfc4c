/*
 * Sends AMF requests over HTTP and blocks until the reply is there. signIn goes through call, and
 * call through send, which alone touches the network. The token that signIn keeps is used by later
 * doBusiness calls.
 */
#include "support/BlockingClient.h"

#include <QJsonDocument>
#include <httplib.h>

using namespace std::chrono_literals;

namespace brellix::test {

// The response id can be the same for all calls, since a message carries just one request and
// there is no other reply to tell it from.
amf::Reply BlockingClient::call(const QString &destination, const QString &operation,
                                const QVariantList &arguments) const
{
    return send({.responseId = "/1",
                 .destination = destination,
                 .operation = operation,
                 .arguments = arguments});
}

amf::Reply BlockingClient::send(const amf::Request &request) const
{
    const QByteArray body = amf::writeRequest(request);
    // A new client for each request, so that calls share no connection.
    httplib::Client http(m_baseUrl.toStdString());
    http.set_read_timeout(60s);
    http.set_tcp_nodelay(true);
    if (!localAddress.isEmpty())
        http.set_interface(localAddress.toStdString());
    httplib::Headers headers;
    if (!forwardedFor.isEmpty())
        headers.emplace("X-Forwarded-For", forwardedFor.toStdString());
    const auto response =
        http.Post("/messagebroker/amf", headers, body.toStdString(), amf::CONTENT_TYPE);
    // No HTTP response at all, such as a refused connection or a timeout; the library's error name
    // becomes the fault.
    if (!response)
        return {.faultText = QString::fromStdString(to_string(response.error()))};
    // Used when the body is not an AMF reply: an HTML page with status 502 becomes the fault "HTTP
    // status 502".
    const amf::Reply unreadable{.faultText = QString("HTTP status %1").arg(response->status)};
    return amf::readReply(response->body).value_or(unreadable);
}

bool BlockingClient::signIn(const QString &email, const QString &password)
{
    const auto parse = [](const QString &json) { return QJsonDocument::fromJson(json.toUtf8()); };
    const amf::Reply reply = call("globalservice", "mobileLogin", {email, password, "Test"});
    // The result is JSON text whose data.msg is JSON text again. Qt yields empty values for
    // whatever is missing, so a refusal or a fault ends in an empty token, which also replaces an
    // earlier one.
    token = parse(parse(reply.result.toString())["data"]["msg"].toString())["uuid"].toString();
    return !token.isEmpty();
}

} // namespace brellix::test
