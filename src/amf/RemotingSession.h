#pragma once

#include "amf/HttpPost.h"
#include "amf/Messages.h"
#include "platform/Singleton.h"
#include "utils/CallbackOwner.h"

#include <QNetworkCookieJar>
#include <QThreadPool>

#include <map>

namespace brellix::amf {

/// What the remoting clients of a run share: the cookies, the id that each gateway has given this
/// client, and the calls under way. Those end unanswered when the run does.
class RemotingSession final : public QObject, public Singleton<RemotingSession>
{
public:
    explicit RemotingSession(singletonEnforcer);

    /// Gives the request its ids and sends it.
    void send(const QUrl &endpoint, Request request,
              std::optional<std::chrono::milliseconds> timeout, RemoteResponder responder);

    /// The response ids of the calls that have not ended yet.
    QStringList pendingCalls() const;

private:
    struct PendingCall
    {
        QUrl endpoint;
        RemoteResponder responder;
        CallbackOwner owner{nullptr};
        std::unique_ptr<HttpPost> post;
    };

    void receive(const QString &responseId, const HttpPost::Outcome &outcome);
    void finish(const QString &responseId, Reply reply);

    QNetworkCookieJar m_cookies;
    QHash<QUrl, QString> m_sessionIds;
    std::map<QString, PendingCall> m_pending;
    /// Decodes the replies, since a long one would hold up the UI thread.
    QThreadPool m_reader;
};

} // namespace brellix::amf
