#include "shell/SignIn.h"

#include "amf/Value.h"
#include "data/LocalDataManager.h"
#include "localdb/PortDbService.h"
#include "localdb/PortSyncService.h"
#include "service/GLServiceLocator.h"
#include "session/GClient.h"
#include "session/LoginReply.h"
#include "shell/Navigator.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;

namespace brellix {

SignIn::SignIn(Navigator &navigator, QObject *parent)
    : QObject(parent), m_navigator(navigator), m_langCookie(LocalDataManager::getLocale())
{}

bool SignIn::loginSuccess(const QJsonObject &data, bool reloadPorts)
{
    if (!GClient::getInstance().initOperLoginData(data))
        return false;

    m_navigator.topBar()->setEnabled(true);
    if (reloadPorts) {
        Platform::clock().after(2min, this, [] {
            PortDbService::getInstance().loadPort();
            PortDbService::getInstance().loadSyncTime();
        });
    }
    PortSyncService::getInstance().syncDelPortInfo();
    PortSyncService::getInstance().syncUpdatePortInfo();
    voyage().doQueryShipList();
    m_navigator.slideMenu()->showUser();
    returnToDistanceScreen();
    return true;
}

void SignIn::defaultSignIn(std::function<void()> afterCallback)
{
    // A sign-in pops the screen that asked for it, which must live on to repeat its call.
    const auto keptAlive = m_navigator.viewNav()->viewsAboveFirst();
    const auto onResult = [this, afterCallback, keptAlive](const QVariant &text) {
        const LoginReply reply = LoginReply::parse(amf::text(text));
        if (!reply.success || !loginSuccess(reply.data, bool(afterCallback))) {
            m_navigator.openLoginWin();
            return;
        }
        // Where no language is stored, the session has just taken that of the account.
        if (m_langCookie.isEmpty())
            AppHost::current().initLocale(GClient::getInstance().locale());
        if (afterCallback)
            afterCallback();
    };
    const auto onFault = [this](const Fault &) { m_navigator.openLoginWin(); };
    GLServiceLocator::getInstance().mobileLogin(LocalDataManager::getUseridCookie(),
                                                LocalDataManager::getPwdCookie(),
                                                Platform::device().os, {this, onResult, onFault});
}

void SignIn::loginOut(bool kicked)
{
    GClient::getInstance().loginState = GClient::LOGIN_STATE_LOGGED_OUT;
    m_navigator.topBar()->setEnabled(false);
    m_navigator.slideMenu()->showUser();
    // Left open over the login screen, it would lead to screens that only the tab bar leaves.
    m_navigator.slideMenu()->setOpen(false);
    m_navigator.pushView("LoginView");
    if (kicked)
        AppHost::current().showAlertMsg(Texts::get("errorTip2"), 5);
}

void SignIn::gotoLogin()
{
    if (m_navigator.slideMenu()->isSignedIn())
        loginOut(false);
    m_navigator.slideMenu()->setOpen(false);
    m_navigator.pushView("LoginView");
}

void SignIn::returnToDistanceScreen()
{
    // The guest must not land on the section that the previous user had open.
    if (GClient::getInstance().isDemoUser()) {
        m_navigator.viewNav()->firstView()->setCurrentState(DistanceViewState::Default);
        m_navigator.topBar()->select(Tab::Map);
    }
    m_navigator.viewNav()->popToFirst();
}

} // namespace brellix
