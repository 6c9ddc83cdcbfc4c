/*
 * Shows the notice as an object that disposes of itself once closed; both of its actions turn to
 * the application host first and then close it.
 */
#include "components/AlertDemoMsg.h"

#include "session/AppHost.h"

namespace brellix {

void AlertDemoMsg::show(const QString &text, double seconds)
{
    auto *notice = new AlertDemoMsg;
    notice->disposeWhenClosed();
    notice->showMsg(text, seconds);
}

void AlertDemoMsg::onGoToSignUp()
{
    AppHost::current().pushView(ScreenId::SignUp);
    close();
}

void AlertDemoMsg::onLogin()
{
    AppHost::current().loginOut();
    close();
}

} // namespace brellix
