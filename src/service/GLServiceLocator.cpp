/*
 * Forwards each login or price query to one remoting client as a method name and a list of
 * arguments. The arguments travel without names, so their order is part of the agreement with the
 * service.
 */
#include "service/GLServiceLocator.h"

namespace brellix {

// Runs on the first `getInstance`, so a Platform must exist by then.
GLServiceLocator::GLServiceLocator(singletonEnforcer)
    : m_client({.endpoint = Platform::settings().ENDPOINT,
                .name = "globalservice",
                .source = Platform::settings().GL_SOURCE})
{}

void GLServiceLocator::mobileLogin(const QString &userId, const QString &password,
                                   const QString &os, RemoteResponder responder)
{
    m_client.call("mobileLogin", {userId, password, os}, std::move(responder));
}

void GLServiceLocator::mobileDemoLogin(const QString &os, RemoteResponder responder)
{
    m_client.call("mobileDemoLogin", {os}, std::move(responder));
}

void GLServiceLocator::qryBunkerPrice(double lastSyncTime, RemoteResponder responder)
{
    m_client.call("qryBunkerPrice", {lastSyncTime}, std::move(responder));
}

} // namespace brellix
