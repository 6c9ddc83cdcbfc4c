/*
 * Sends each request as an HttpPost of its own and keeps the call in m_pending under its response
 * id until finish takes it out. A fault goes from receive straight to finish; a body is first
 * decoded on the reader thread and then handed back to this object's thread. The session id found
 * in a reply is stored by endpoint and goes out with later requests there.
 */
#include "amf/RemotingSession.h"

#include "platform/Texts.h"

namespace brellix::amf {
namespace {

QString nextResponseId()
{
    static int count = 0;
    return '/' + QString::number(++count);
}

} // namespace

RemotingSession::RemotingSession(singletonEnforcer)
{
    // With one thread, replies are handed over in the order in which they came.
    m_reader.setMaxThreadCount(1);
}

void RemotingSession::send(const QUrl &endpoint, Request request,
                           std::optional<std::chrono::milliseconds> timeout,
                           RemoteResponder responder)
{
    request.responseId = nextResponseId();
    request.messageId = newId();
    request.sessionId = m_sessionIds.value(endpoint);
    const auto done = std::bind_front(&RemotingSession::receive, this, request.responseId);

    PendingCall &call = m_pending[request.responseId];
    call.endpoint = endpoint;
    // The owner must be read before the responder is moved from.
    call.owner = CallbackOwner(responder.owner);
    call.responder = std::move(responder);
    call.post = std::make_unique<HttpPost>(endpoint, writeRequest(request), m_cookies, done);
    if (timeout) {
        // A time-out takes the path of a failed post, and finish then abandons the request by
        // destroying the post.
        Platform::clock().after(*timeout, call.post.get(),
                                [done] { done(Fault{Texts::get("errServiceTimeout")}); });
    }
}

QStringList RemotingSession::pendingCalls() const
{
    QStringList responseIds;
    for (const auto &[responseId, call] : m_pending)
        responseIds.append(responseId);
    return responseIds;
}

void RemotingSession::receive(const QString &responseId, const HttpPost::Outcome &outcome)
{
    if (const auto *fault = std::get_if<Fault>(&outcome))
        return finish(responseId, {.faultText = fault->text});

    m_reader.start([this, responseId, body = std::get<QByteArray>(outcome)] {
        // An unreadable body becomes a fault with an empty text, which finish replaces by the
        // general message.
        const Reply reply = readReply(body).value_or(Reply{.faultText = ""});
        QMetaObject::invokeMethod(this, [=, this] { finish(responseId, reply); });
    });
    // The time-out ends with the post.
    m_pending.at(responseId).post.reset();
}

// The id may live in the callback that the post holds, so it must not be read once the post is
// reset.
void RemotingSession::finish(const QString &responseId, Reply reply)
{
    if (reply.faultText && reply.faultText->isEmpty())
        reply.faultText = Texts::get("errServiceReply");
    PendingCall call = std::move(m_pending.extract(responseId).mapped());
    // The callback may run an event loop, or end the run: nothing of the call must be left by then.
    call.post.reset();
    // Stored before the owner is asked, so the id is kept even when nobody waits for the answer
    // any more.
    if (!reply.sessionId.isEmpty())
        m_sessionIds[call.endpoint] = reply.sessionId;

    if (!call.owner.allowsCall())
        return;
    if (reply.faultText && call.responder.fault)
        call.responder.fault({*reply.faultText});
    else if (!reply.faultText && call.responder.result)
        call.responder.result(reply.result);
}

} // namespace brellix::amf
