/*
 * Turns requests and replies into envelope frames and back, for both ends of the connection. A
 * request travels as a list of one message and is answered at its response id plus a suffix that
 * tells result from fault. The client side writes and reads a single frame, while the gateway side
 * takes a batch. Reading goes through member, items, text and number, which accept any value, so
 * odd input ends as an empty field or as no message at all.
 */
#include "amf/Messages.h"

#include "amf/Envelope.h"
#include "amf/Format.h"

#include <QUuid>

namespace brellix::amf {
namespace {

constexpr char ON_RESULT[] = "/onResult";
constexpr char ON_STATUS[] = "/onStatus";
constexpr char NO_SESSION[] = "nil";
constexpr int PING = 5;

// A value of another type yields a default TypedObject, whose alias is empty.
QString aliasOf(const QVariant &value)
{
    return value.value<TypedObject>().alias;
}

// commonMembers writes "nil" where there is no id; reading it back as empty keeps it from passing
// for a real session.
QString sessionIdOf(const QVariant &message)
{
    const QString id = text(member(member(message, "headers"), "DSId"));
    return id == NO_SESSION ? "" : id;
}

/// The members that every kind of message has.
Members commonMembers(const QVariant &body, const QVariant &destination, const QString &sessionId,
                      const QString &messageId)
{
    const QVariantMap headers{{"DSId", sessionId.isEmpty() ? NO_SESSION : sessionId}};
    return {{"body", body},       {"clientId", {}},         {"destination", destination},
            {"headers", headers}, {"messageId", messageId}, {"timestamp", 0},
            {"timeToLive", 0}};
}

std::optional<Request> toRequest(const Envelope::Message &frame)
{
    // With no list, or an empty one, the message is null and has neither alias nor members.
    const QVariant message = items(frame.value).value_or(QVariantList()).value(0);
    Request request{.responseId = frame.responseId,
                    .messageId = text(member(message, "messageId")),
                    .sessionId = sessionIdOf(message)};
    // This comes before the look at the body, since a ping needs no argument list. The operation
    // may also arrive as 5.0 or "5", which number reads alike.
    if (aliasOf(message) == COMMAND_ALIAS && number(member(message, "operation")) == PING) {
        request.isPing = true;
        return request;
    }
    const auto arguments = items(member(message, "body"));
    if (aliasOf(message) != REMOTING_ALIAS || !arguments)
        return std::nullopt;
    request.destination = text(member(message, "destination"));
    request.source = text(member(message, "source"));
    request.operation = text(member(message, "operation"));
    request.arguments = *arguments;
    return request;
}

/// A gateway that fails before it has read the request sends a plain status object.
QString faultTextOf(const QVariant &status)
{
    // Both texts may be missing. The empty text that results still marks a fault, because the
    // reply's optional is then set.
    const QString faultString = text(member(status, "faultString"));
    return faultString.isEmpty() ? text(member(status, "description")) : faultString;
}

Envelope::Message toFrame(const Reply &reply)
{
    // The optional decides, not its text, so a fault with an empty text still goes out as a fault.
    TypedObject message{.alias = reply.faultText ? ERROR_ALIAS : ACKNOWLEDGE_ALIAS,
                        .members = commonMembers(reply.result, {}, reply.sessionId, newId())};
    message.members.append({"correlationId", reply.correlationId});
    if (reply.faultText) {
        message.members += {{"faultCode", "Server.Processing"},
                            {"faultString", *reply.faultText},
                            {"faultDetail", {}},
                            {"rootCause", {}},
                            {"extendedData", {}}};
    }
    // For the response id "/1" the target becomes "/1/onResult" or "/1/onStatus".
    return {.target = reply.responseId + (reply.faultText ? ON_STATUS : ON_RESULT),
            .responseId = "null",
            .value = message};
}

} // namespace

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QByteArray writeRequest(const Request &request)
{
    TypedObject message{.alias = request.isPing ? COMMAND_ALIAS : REMOTING_ALIAS,
                        .members = commonMembers(request.arguments, request.destination,
                                                 request.sessionId, request.messageId)};
    if (request.isPing)
        message.members.append({"operation", PING});
    else
        message.members += {{"operation", request.operation}, {"source", request.source}};
    return Envelope::write(
        {{.target = "null", .responseId = request.responseId, .value = QVariantList{message}}});
}

std::optional<Reply> readReply(QByteArrayView bytes)
{
    const auto frames = Envelope::read(bytes);
    if (!frames || frames->size() != 1)
        return std::nullopt;
    const auto &[target, unused, message] = frames->first();
    // Dropping the last section turns "/1/onResult" back into "/1".
    Reply reply{.responseId = target.section('/', 0, -2),
                .correlationId = text(member(message, "correlationId")),
                .sessionId = sessionIdOf(message)};
    // Faults are tested first: the suffix catches a plain status object, which has no alias, and
    // the alias catches an error message that was sent to "/onResult".
    if (target.endsWith(ON_STATUS) || aliasOf(message) == ERROR_ALIAS)
        reply.faultText = faultTextOf(message);
    else if (target.endsWith(ON_RESULT) && aliasOf(message) == ACKNOWLEDGE_ALIAS)
        reply.result = member(message, "body");
    else
        return std::nullopt;
    return reply;
}

std::optional<QList<Request>> readRequests(QByteArrayView bytes)
{
    const auto frames = Envelope::read(bytes);
    if (!frames || frames->isEmpty())
        return std::nullopt;
    QList<Request> requests;
    for (const Envelope::Message &frame : *frames) {
        // One frame that is no request refuses the whole batch, including those read before it.
        const auto request = toRequest(frame);
        if (!request)
            return std::nullopt;
        requests.append(*request);
    }
    return requests;
}

// The response id addresses the reply and the message id becomes its correlationId. faultFor
// builds on this, so a fault carries the same ids.
Reply resultFor(const Request &request, const QVariant &result)
{
    return {.responseId = request.responseId,
            .correlationId = request.messageId,
            .sessionId = request.sessionId.isEmpty() ? newId() : request.sessionId,
            .result = result};
}

Reply faultFor(const Request &request, const QString &faultText)
{
    Reply reply = resultFor(request, {});
    reply.faultText = faultText;
    return reply;
}

QByteArray writeReplies(const QList<Reply> &replies)
{
    QList<Envelope::Message> frames;
    for (const Reply &reply : replies)
        frames.append(toFrame(reply));
    return Envelope::write(frames);
}

} // namespace brellix::amf
