#pragma once

#include "amf/Value.h"

/// What a client and a gateway say to each other, and its form as the body of an HTTP message.
namespace brellix::amf {

inline constexpr char CONTENT_TYPE[] = "application/x-amf";

/// The call of one operation, or a ping.
struct Request
{
    /// "/1", "/2" and so on: the address of the reply.
    QString responseId;
    QString messageId;
    /// The gateway's name for this client (the header DSId); empty until a reply has given one.
    QString sessionId;
    /// A ping names no operation and is answered by any result.
    bool isPing = false;
    QString destination;
    QString source;
    QString operation;
    QVariantList arguments;
};

/// The result of a request, or the fault that it ended in.
struct Reply
{
    QString responseId;
    /// The request's `messageId`.
    QString correlationId;
    QString sessionId;
    QVariant result;
    std::optional<QString> faultText;
};

/// A UUID, for a message or a session.
QString newId();

// A client's side. The readers give nothing for bytes that are damaged or of another kind.

QByteArray writeRequest(const Request &request);
std::optional<Reply> readReply(QByteArrayView bytes);

// A gateway's side. A client may send several requests at once, and expects a reply to each.

std::optional<QList<Request>> readRequests(QByteArrayView bytes);
/// Gives a client that has no session id a new one.
Reply resultFor(const Request &request, const QVariant &result);
Reply faultFor(const Request &request, const QString &faultText);
QByteArray writeReplies(const QList<Reply> &replies);

} // namespace brellix::amf
