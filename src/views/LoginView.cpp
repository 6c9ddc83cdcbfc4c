/*
 * Runs the login screen: it starts a sign-in, marks it as pending and clears the mark when the
 * call ends. An account sign-in is left to Login, which reports back through a callback, while the
 * guest's reply is read here by takeGuestReply.
 */
#include "views/LoginView.h"

#include "amf/Value.h"
#include "data/LocalDataManager.h"
#include "platform/Texts.h"
#include "service/GLServiceLocator.h"
#include "session/AppHost.h"
#include "session/LoginReply.h"
#include "views/WebAddress.h"
#include "views/login/Login.h"

namespace brellix {

LoginView::LoginView(QObject *parent)
    : View(ScreenId::Login, "LoginLayout.qml", parent),
      m_userName(LocalDataManager::getUseridCookie()),
      m_password(LocalDataManager::getPwdCookie())
{}

void LoginView::onSignIn()
{
    // A second press during a running sign-in does nothing, nor does one with an empty box.
    if (m_signingIn || m_userName.isEmpty() || m_password.isEmpty())
        return;
    // The flag is raised before the call. A callback that ran at once would otherwise clear it too
    // early and leave it raised for good.
    setPending(m_signingIn, true);
    Login(m_userName, m_password).signIn(this, [this] { setPending(m_signingIn, false); });
}

void LoginView::onGuestSignIn()
{
    const auto onResult = [this](const QVariant &reply) {
        setPending(m_signingInAsGuest, false);
        takeGuestReply(amf::text(reply));
    };
    const auto onFault = [this](const Fault &) {
        setPending(m_signingInAsGuest, false);
        AppHost::current().showAlertMsg(Texts::get("loginError"), 0, this);
    };
    setPending(m_signingInAsGuest, true);
    GLServiceLocator::getInstance().mobileDemoLogin(Platform::device().os,
                                                    {this, onResult, onFault});
}

void LoginView::onGoToSignUp() const
{
    AppHost::current().pushView(ScreenId::SignUp);
}

void LoginView::onGotoGetPassword() const
{
    openWebPage(Platform::settings().RESOURCE_HOST + "pages/forgot_passwd.jsp");
}

// A refusal is shown with the reason from the reply where there is one, and otherwise with the
// same general text as a failed call.
void LoginView::takeGuestReply(const QString &text) const
{
    const LoginReply reply = LoginReply::parse(text);
    // The guest has no login to remember, so whatever the two boxes hold takes its place.
    if (reply.success)
        Login(m_userName, m_password).loginSuccess(reply.data, this);
    else
        AppHost::current().showAlertMsg(reply.refusal.value_or(Texts::get("loginError")), 0, this);
}

// Takes the flag by reference so that both sign-ins share it. Assigning the member alone would not
// tell QML, so the signal must follow.
void LoginView::setPending(bool &call, bool pending)
{
    call = pending;
    emit pendingChanged();
}

} // namespace brellix
