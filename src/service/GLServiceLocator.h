#pragma once

#include "amf/RemotingClient.h"
#include "platform/Singleton.h"

namespace brellix {

/// The login service, which also publishes the bunker prices. Its calls carry no session token.
class GLServiceLocator final : public Singleton<GLServiceLocator>
{
public:
    explicit GLServiceLocator(singletonEnforcer);

    // Both are answered by the text of a LoginReply.
    void mobileLogin(const QString &userId, const QString &password, const QString &os,
                     RemoteResponder responder);
    void mobileDemoLogin(const QString &os, RemoteResponder responder);

    /// Answered by a record of `syncTime`, to be sent with the next query, and `bunkerPriceStr`.
    void qryBunkerPrice(double lastSyncTime, RemoteResponder responder);

private:
    amf::RemotingClient m_client;
};

} // namespace brellix
