/*
 * Plays the remote service inside the test's own event loop. Connections are read until a request
 * is whole; the call is then noted in m_exchanges and either answered by the script for its name
 * or held with its socket until `answer` is called. An exchange with a socket is thus one still
 * waiting, and `settle` compares these with the calls the application has pending.
 */
#include "support/ScriptedService.h"

#include "amf/RemotingSession.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brellix::test {
namespace {

/// Nothing until the whole request has arrived.
std::optional<ServiceCall> parseCall(const QByteArray &received)
{
    const qsizetype headSize = received.indexOf("\r\n\r\n");
    if (headSize < 0)
        return std::nullopt;
    QStringList lines = QString::fromLatin1(received.first(headSize)).split("\r\n");
    ServiceCall call{.path = lines.takeFirst().section(' ', 1, 1)};
    for (const QString &line : lines)
        call.headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();

    const QByteArray body = received.sliced(headSize + 4);
    // Header names were put in lower case, so their spelling does not matter here. A missing
    // length counts as 0, which makes a GET complete at the end of its head.
    if (body.size() < call.headers.value("content-length").toInt())
        return std::nullopt;
    // A body that cannot be read as AMF leaves the request's fields at their defaults.
    if (const auto requests = amf::readRequests(body))
        static_cast<amf::Request &>(call) = requests->first();
    const QString alias = call.arguments.value(0).value<amf::TypedObject>().alias;
    // Business calls share one operation, so they are told apart by the class of their first
    // argument: an alias "a.b.InParamX" gives the name "InParamX".
    call.name = call.operation == "doBusiness" ? alias.section('.', -1) : call.operation;
    return call;
}

HttpResponse toResponse(const ServiceCall &call, const Answer &answer)
{
    if (const auto *response = std::get_if<HttpResponse>(&answer))
        return *response;
    const auto *fault = std::get_if<Fault>(&answer);
    // `respond` deals with HangUp beforehand; std::get would throw for it here.
    const amf::Reply reply =
        fault ? amf::faultFor(call, fault->text) : amf::resultFor(call, std::get<QVariant>(answer));
    return {.body = amf::writeReplies({reply}),
            .headers = {QByteArray("Content-Type: ") + amf::CONTENT_TYPE}};
}

void respond(QTcpSocket &socket, const ServiceCall &call, const Answer &answer)
{
    if (!std::holds_alternative<HangUp>(answer)) {
        auto [status, body, headers] = toResponse(call, answer);
        headers.prepend("HTTP/1.1 " + QByteArray::number(status) + " Scripted");
        // One call per connection is what `accept` relies on, as its buffer is never emptied.
        headers += {"Connection: close", "Content-Length: " + QByteArray::number(body.size())};
        socket.write(headers.join("\r\n") + "\r\n\r\n" + body);
    }
    // Bytes still to be written go out before the socket closes. After a HangUp there are none,
    // and the caller sees a connection that ends without an answer.
    socket.disconnectFromHost();
}

int sequenceNumber(const ServiceCall &call)
{
    // "/12" gives 12.
    return call.responseId.mid(1).toInt();
}

} // namespace

ScriptedService::ScriptedService()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            accept(socket);
    });
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
}

QString ScriptedService::endpoint() const
{
    return QString("http://127.0.0.1:%1/messagebroker/amf").arg(m_server.serverPort());
}

void ScriptedService::on(const QString &name, const Answer &answer)
{
    on(name, [answer](const ServiceCall &) { return answer; });
}

void ScriptedService::on(const QString &name, Script script)
{
    m_scripts[name] = std::move(script);
}

void ScriptedService::hold(const QString &name)
{
    // Without a script `receive` keeps the socket, so later calls of this name wait. A name that
    // was never scripted behaves the same.
    m_scripts.remove(name);
}

void ScriptedService::settle()
{
    const auto isSettled = [this] {
        // A pending call counts as settled once it has arrived and is being held. One still on its
        // way, or answered but not yet processed by the application, keeps the wait going.
        return std::ranges::all_of(amf::RemotingSession::getInstance().pendingCalls(),
                                   std::bind_front(&ScriptedService::isWaiting, this));
    };
    // The last callback may have left work for the next frame, and that may make another call.
    do {
        ASSERT_TRUE(waitUntil(isSettled)) << "The remote calls do not come to rest.";
        handleEvents();
    } while (!isSettled());
}

QList<ServiceCall> ScriptedService::calls(const QString &name)
{
    settle();
    QList<ServiceCall> found;
    for (const Exchange &exchange : m_exchanges) {
        if (name.isEmpty() || exchange.call.name == name)
            found.append(exchange.call);
    }
    return found;
}

ServiceCall ScriptedService::lastCall(const QString &name)
{
    const QList<ServiceCall> found = calls(name);
    EXPECT_FALSE(found.isEmpty()) << "There was no call " << name.toStdString();
    // With nothing found the index is -1, and `value` gives an empty call, so the test goes on to
    // report its failure.
    return found.value(found.size() - 1);
}

QStringList ScriptedService::callNames()
{
    QStringList names;
    for (const ServiceCall &call : calls())
        names.append(call.name);
    return names;
}

void ScriptedService::forgetCalls()
{
    settle();
    // Calls that still have a socket are kept, or they could no longer be answered.
    m_exchanges.removeIf([](const Exchange &exchange) { return !exchange.socket; });
}

void ScriptedService::answer(const QString &name, const Answer &answer)
{
    const QList<ServiceCall> named = calls(name);
    const QStringList pending = amf::RemotingSession::getInstance().pendingCalls();
    // The exchanges are ordered by sequence number, so the first match is the oldest call that the
    // application still waits for.
    const auto oldest = std::ranges::find_if(
        named, [&](const ServiceCall &call) { return pending.contains(call.responseId); });
    ASSERT_TRUE(oldest != named.end()) << "No call " << name.toStdString() << " is waiting.";
    this->answer(*oldest, answer);
}

void ScriptedService::answer(const ServiceCall &call, const Answer &answer)
{
    for (Exchange &exchange : m_exchanges) {
        // The socket is taken out before the answer is sent, which marks the exchange as answered
        // and keeps it from being answered twice.
        if (exchange.call.responseId == call.responseId && exchange.socket)
            respond(*std::exchange(exchange.socket, nullptr), call, answer);
    }
    settle();
}

void ScriptedService::accept(QTcpSocket *socket)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The lambda owns the buffer, so a connection gathers its own bytes across several reads, and
    // `mutable` lets it grow.
    QObject::connect(socket, &QTcpSocket::readyRead, [=, this, received = QByteArray()]() mutable {
        received += socket->readAll();
        if (const auto call = parseCall(received))
            receive(*call, socket);
    });
}

void ScriptedService::receive(const ServiceCall &call, QTcpSocket *socket)
{
    // What is no remoting call, such as the fetch of a picture, finds nothing here.
    if (call.responseId.isEmpty())
        return respond(*socket, call, HttpResponse{.status = 404});

    // A copy, so a script may replace or remove the entry for its own name while it runs.
    const Script script = m_scripts.value(call.name);
    // Each call has its own connection, so a later one may arrive first.
    const auto later = std::ranges::find_if(m_exchanges, [&](const Exchange &exchange) {
        // With 3 and 5 noted, a late 4 goes in before 5. The order matters to `lastCall` and to
        // answering the oldest.
        return sequenceNumber(exchange.call) > sequenceNumber(call);
    });
    m_exchanges.insert(later, {.call = call, .socket = script ? nullptr : socket});
    if (script)
        respond(*socket, call, script(call));
}

bool ScriptedService::isWaiting(const QString &responseId) const
{
    return std::ranges::any_of(m_exchanges, [&](const Exchange &exchange) {
        return exchange.socket && exchange.call.responseId == responseId;
    });
}

} // namespace brellix::test
