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
    GClient &client = GClient::getInstance();
    const QString voyageOwner = client.currentOperID();
    if (!client.initOperLoginData(data))
        return false;

    // One account's voyage is no business of the next, and the guest is another account too.
    if (!voyageOwner.isEmpty() && voyageOwner != client.currentOperID())
        startNewVoyage();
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
    m_navigator.viewNav()->popToFirst();
    return true;
}

void SignIn::defaultSignIn(std::function<void()> afterCallback)
{
    // A sign-in pops the screen that asked for it, which must live on to repeat its call.
    const auto keptAlive = m_navigator.viewNav()->viewsAboveFirst();
    const auto onResult = [this, afterCallback, keptAlive](const QVariant &text) {
        const LoginReply reply = LoginReply::parse(amf::text(text));
        if (!reply.success || !loginSuccess(reply.data, bool(afterCallback))) {
            refuseEntry();
            return;
        }
        // Where no language is stored, the session has just taken that of the account.
        if (m_langCookie.isEmpty())
            AppHost::current().initLocale(GClient::getInstance().locale());
        if (afterCallback)
            afterCallback();
    };
    const auto onFault = [this](const Fault &) { refuseEntry(); };
    GLServiceLocator::getInstance().mobileLogin(LocalDataManager::getUseridCookie(),
                                                LocalDataManager::getPwdCookie(),
                                                Platform::device().os, {this, onResult, onFault});
}

void SignIn::loginOut(bool kicked)
{
    GClient::getInstance().loginState = GClient::LOGIN_STATE_LOGGED_OUT;
    m_navigator.slideMenu()->showUser();
    closeWays();
    m_navigator.pushView(ScreenId::Login);
    if (kicked)
        AppHost::current().showAlertMsg(Texts::get("errorTip2"), 5);
}

void SignIn::gotoLogin()
{
    if (m_navigator.slideMenu()->isSignedIn())
        loginOut(false);
    m_navigator.slideMenu()->setOpen(false);
    m_navigator.pushView(ScreenId::Login);
}

void SignIn::closeWays()
{
    m_navigator.topBar()->setEnabled(false);
    // Left open over the login screen, it would lead to screens that only the tab bar leaves.
    m_navigator.slideMenu()->setOpen(false);
}

void SignIn::refuseEntry()
{
    closeWays();
    m_navigator.openLoginWin();
}

void SignIn::startNewVoyage()
{
    DistanceEstView &view = *m_navigator.viewNav()->firstView();
    view.clearAll();
    view.setCurrentState(DistanceViewState::Default);
    for (const Tab tab : {Tab::PortRotation, Tab::Cargo, Tab::Bunker, Tab::Report})
        m_navigator.topBar()->enableButton(tab, false);
    m_navigator.topBar()->select(Tab::Map);
}

} // namespace brellix
