/*
 * Takes the application from its stored settings to the login screen or a silent sign-in, behind a
 * splash. init() applies the settings, then onApplicationComplete() starts two waits: the splash's
 * timers and the credentials. Neither waits for the other, so the login screen may be pushed while
 * the splash still shows.
 */
#include "shell/Startup.h"

#include "data/Constant.h"
#include "data/LocalDataManager.h"
#include "localdb/PortDbService.h"
#include "session/AppHost.h"
#include "session/GClient.h"
#include "shell/MyDPIClass.h"
#include "voyage/DataUtils.h"

using namespace std::chrono_literals;

namespace brellix {

void Startup::preinit()
{
    const QString adSwitch = LocalDataManager::getGlobalData(Constant::AD_SWITCH).toString();
    // With nothing stored adverts are allowed; a stored value other than "show" turns them off.
    AppHost::current().setAllowShowAd(adSwitch.isEmpty() || adSwitch == "show");
}

void Startup::init()
{
    AppHost &app = AppHost::current();
    // The rate is relative to 240 dpi: a class of 320 gives 320 / 240.0 = 1.33.
    GClient::getInstance().setDpiRate(MyDPIClass::runtimeDPI(Platform::device().screen) / 240.0);
    app.initLocale(LocalDataManager::getLocale());
    PortDbService::getInstance().loadPort();
    PortDbService::getInstance().loadSyncTime();
    voyage().speed = LocalDataManager::getDefaultSpeed();
    app.setAdUrl("");
    m_screenImg.showAsset("assets/splash.png");
}

void Startup::onApplicationComplete()
{
    Platform::clock().after(2s, this, [this] { closeSplash(); });
    // The password may still be on its way from the keychain.
    Platform::credentials().whenReady(this, [this] {
        if (LocalDataManager::getUseridCookie().isEmpty()
            || LocalDataManager::getPwdCookie().isEmpty())
            AppHost::current().pushView(ScreenId::Login);
        else
            Platform::clock().nextFrame(this, [] { AppHost::current().defaultSignIn(); });
    });
}

void Startup::onFirstFrame()
{
    m_splashDrawn = true;
    emit splashDrawnChanged();
}

void Startup::closeSplash()
{
    m_introduction.showOnFirstRun();
    // With the two seconds before it, the splash ends about 2 + 1 = 3 seconds after
    // onApplicationComplete().
    Platform::clock().after(1s, this, [this] { doCloseSplash(); });
}

void Startup::doCloseSplash()
{
    m_splashShown = false;
    m_screenImg.show({});
    emit splashClosed();
}

} // namespace brellix
