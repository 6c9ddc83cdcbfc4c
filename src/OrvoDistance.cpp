#include "OrvoDistance.h"

#include "components/AlertDemoMsg.h"
#include "components/AlertStack.h"
#include "data/LocalDataManager.h"
#include "platform/Memory.h"
#include "session/GClient.h"
#include "shell/UserAlert.h"

using namespace std::chrono_literals;

namespace brellix {

OrvoDistance::OrvoDistance()
{
    returnLargeBlocksAtOnce();
    m_startup.preinit();
    m_startup.init();
    m_navigator.viewNav()->start();
    m_window.emplace(QUrl("qrc:/qml/Orvo/Application/Main.qml"),
                     QVariantMap{{"app", QVariant::fromValue(this)}});
    connect(&*m_window, &MainWindow::reactivated, this, &OrvoDistance::onAppOpen);
    // The rest of the window is built then, and the advert's picture is there before it fades in.
    connect(
        &window(), &QQuickWindow::frameSwapped, this,
        [this] {
            m_adverts.splashAdBox()->finishDecoding();
            m_startup.onFirstFrame();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_startup.onApplicationComplete();
    onAppOpen();
    // The first frame shows the splash whole.
    m_startup.screenImg()->finishDecoding();
}

void OrvoDistance::enableTopButton(Tab tab, bool enabled)
{
    m_navigator.topBar()->enableButton(tab, enabled);
}

void OrvoDistance::initLocale(const QString &locale)
{
    const QString chosen = locale == Texts::CHINESE ? Texts::CHINESE : Texts::ENGLISH;
    Texts::setLocale(chosen);
    // Each launch comes here, and a write waits for the disk.
    if (LocalDataManager::getLocale() != chosen)
        LocalDataManager::setLocale(chosen);
    GClient::getInstance().setLocale(chosen);
}

double OrvoDistance::defaultHeight() const
{
    return m_window ? window().height() : Platform::device().screen.height;
}

void OrvoDistance::showAlertMsg(const QString &text, double seconds, const QObject *source)
{
    AlertMsg &alert = AlertMsg::show(text, seconds, source);
    // A message that outlived its screen would speak of what is no longer there.
    const auto *screen = qobject_cast<const View *>(source);
    if (seconds <= 0 && screen && screen->isActive())
        connect(screen, &View::activeChanged, &alert, &AlertMsg::close);
}

void OrvoDistance::closeAlertMsgs(const QObject *source)
{
    AlertStack::getInstance().closeRaisedBy(source);
}

void OrvoDistance::showAlertToDemo()
{
    AlertDemoMsg::show(Texts::get("errorDemoTip2"), 5);
    selectTopButton(Tab::Map);
}

bool OrvoDistance::loginSuccess(const QJsonObject &data, bool reloadPorts)
{
    return m_signIn.loginSuccess(data, reloadPorts);
}

void OrvoDistance::defaultSignIn(std::function<void()> afterCallback)
{
    m_signIn.defaultSignIn(std::move(afterCallback));
}

void OrvoDistance::onAppOpen()
{
    showAd(AdMode::Loading);
    Platform::clock().after(3500ms, this, [this] { showUserAlert(this); });
}

} // namespace brellix
