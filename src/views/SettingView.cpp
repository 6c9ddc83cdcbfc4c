/*
 * Applies the choices of the settings screen and keeps them. The language and the advert switch
 * act at once through the AppHost, while the speed and the route exclusions are saved when their
 * callouts close. `activated` loads the stored speed, and `deactivated` closes both callouts so
 * that the same save handlers run. A new language is also reported to the service.
 */
#include "views/SettingView.h"

#include "data/Constant.h"
#include "data/LocalDataManager.h"
#include "dto/business/AccountRecords.h"
#include "service/BusinessServices.h"
#include "session/AppHost.h"
#include "session/GClient.h"
#include "views/WebAddress.h"
#include "voyage/DataUtils.h"

namespace brellix {
namespace {

// The session owns the call, since the silent sign-in that it may need closes the screen.
void doChangeLocale(const QString &locale, ReloginGuard guard = {})
{
    GClient &client = GClient::getInstance();
    InParamOPChangeLocale request;
    request.OperID = client.userInfo.OperID;
    request.PrimaryLanguage = locale;
    // Passes on the guard it was given, so that a repeated call does not start with a fresh one.
    const auto retry = [locale, guard] { doChangeLocale(locale, guard); };
    OPServiceLocator::getInstance().doBusiness(request, guard.watch({.owner = &client}, retry));
}

} // namespace

SettingView::SettingView(QObject *parent) : View(ScreenId::Setting, "SettingLayout.qml", parent)
{
    // Saving on close rather than on change stores just the final choice of each callout.
    connect(&m_speedSpinner, &Callout::closed, this, &SettingView::onChangeSpeed);
    connect(&m_route, &Callout::closed, this, &SettingView::onCloseRouteList);
}

QString SettingView::username() const
{
    return GClient::getInstance().userName();
}

bool SettingView::isChinese() const
{
    return LocalDataManager::getLocale() == Texts::CHINESE;
}

bool SettingView::showsAds() const
{
    return AppHost::current().allowShowAd();
}

bool SettingView::maySwitchAds() const
{
    return GClient::getInstance().userInfo.DisEstiTab == 1;
}

QString SettingView::version() const
{
    return Platform::device().applicationVersion;
}

bool SettingView::canUpdate() const
{
    return GClient::getInstance().isNeedUpdate();
}

QString SettingView::update() const
{
    return canUpdate() ? Texts::get("updateNewVersion") : Texts::get("noNewVersion");
}

void SettingView::lang_changeHandler(bool chinese)
{
    const QString locale = chinese ? Texts::CHINESE : Texts::ENGLISH;
    AppHost::current().initLocale(locale);
    m_speedSpinner.setSpeed(m_speedSpinner.speed());
    // Bindings read `update` again on this signal, so the new texts must be in force before it.
    emit languageChanged();
    doChangeLocale(locale);
}

void SettingView::ad_changeHandler(bool show)
{
    LocalDataManager::saveGlobalData(Constant::AD_SWITCH, show ? "show" : "hide");
    AppHost::current().setAllowShowAd(show);
    // `showsAds` reads the AppHost, which therefore has to hold the new value before this signal.
    emit showsAdsChanged();
}

void SettingView::onOpenUpdatePage()
{
    openWebPage(Platform::settings().RESOURCE_HOST + "pages/download_quobel_distance.html");
}

void SettingView::activated()
{
    m_speedSpinner.setSpeed(LocalDataManager::getDefaultSpeed());
}

// What was picked in a callout that is still open must not be lost with the screen.
void SettingView::deactivated()
{
    m_speedSpinner.close();
    m_route.close();
}

void SettingView::onChangeSpeed()
{
    LocalDataManager::setDefaultSpeed(m_speedSpinner.speed());
}

void SettingView::onCloseRouteList()
{
    const QString exclusions = m_primaryRouteList.getRouteListStr();
    // The voyage data takes the new default for the running session, the store keeps it beyond
    // that.
    voyage().defaultExRouteStr = exclusions;
    LocalDataManager::saveGlobalData(Constant::EXC_ROUTE_STR, exclusions);
}

} // namespace brellix
