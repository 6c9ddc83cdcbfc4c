/*
 * Drives the whole application against a real service, a script or a given endpoint, on a platform
 * whose clock the test moves. The constructors prepare settings, screen and language, and `launch`
 * then builds the application and attaches its window. Looking something up or moving the clock
 * goes through `settle`, so a test sees the application at rest.
 */
#include "support/Journey.h"

#include "amf/RemotingSession.h"
#include "components/AlertStack.h"
#include "data/LocalDataManager.h"
#include "localdb/SQLService.h"
#include "support/LoginReplies.h"

using namespace std::chrono_literals;

namespace brellix::test {

// The service is a member, so it can start only after the delegated constructor has built the
// members. Its endpoint is unknown until then, and the settings are replaced afterwards.
Journey::Journey(const Phone &phone) : Journey(QString(), phone)
{
    m_platform.settings = Settings::forEndpoint(m_service.emplace().endpoint());
}

Journey::Journey(ScriptedService &script, const Phone &phone) : Journey(script.endpoint(), phone)
{
    m_script = &script;
}

Journey::Journey(const QString &endpoint, const Phone &phone) : m_phone(phone), m_platform(endpoint)
{
    m_platform.device.screen = Screen::parse(phone.screen).value();
    LocalDataManager::setLocale(phone.locale);
}

void Journey::launch()
{
    // Ends the running application before the platform restarts beneath it.
    m_app.reset();
    m_platform.restart();
    attach(m_app.emplace().window());
}

void Journey::start()
{
    LocalDataManager::setFirstFlag(true);
    launch();
    advance(3500ms);
}

void Journey::startSignedIn(const RealService::User &user)
{
    // The user or the scripted answer must be in place before `start`, because the application
    // signs in with the saved login while it launches.
    if (m_service)
        m_service->registerUser(user);
    if (m_script)
        m_script->on("mobileLogin", loginReply(user.email));
    LocalDataManager::saveUserAndPwd(user.email, user.password);
    start();
    EXPECT_EQ(activeView(), "DistanceEstView");
}

void Journey::startAsGuest()
{
    if (m_script)
        m_script->on("mobileDemoLogin", loginReply(m_platform.settings.DEMO_USER_ID));
    start();
    tap("btnGuestSign");
    EXPECT_EQ(activeView(), "DistanceEstView");
}

void Journey::reactivate()
{
    window().setWindowState(Qt::WindowMinimized);
    handleEvents();
    window().setWindowState(Qt::WindowNoState);
    attach(window());
}

void Journey::settle()
{
    // Coming to rest may start more work: a box that loses the focus may ask the service.
    do {
        EXPECT_TRUE(waitUntil([this] {
            if (m_script)
                m_script->settle();
            return isIdle();
        }));
        // Work begun here sends the loop round again. A failed test leaves it, or an application
        // that never rests would keep it going for good.
        TestWindow::settle();
    } while (!isIdle() && !testing::Test::HasFailure());
}

void Journey::advance(std::chrono::milliseconds span)
{
    settle();
    m_platform.clock.advance(span);
    settle();
}

void Journey::openMenuItem(const QString &name)
{
    tap("tab0");
    tap("slideMenu/" + name);
}

void Journey::signIn(const RealService::User &user)
{
    fill("txtUserName", user.email);
    fill("txtPassword", user.password);
    tap("btnSign");
}

QString Journey::activeView()
{
    settle();
    return app().navigator()->viewNav()->activeView()->name();
}

QStringList Journey::messages()
{
    settle();
    return AlertStack::getInstance().messages();
}

QImage Journey::pictureIn(const QString &path)
{
    // A null box gives a null image.
    const auto *box = property(path, "box").value<PictureBox *>();
    return box ? box->picture() : QImage();
}

QImage Journey::screenshot(const QString &name)
{
    return TestWindow::screenshot(m_phone.locale + '-' + m_phone.screen + '/' + name);
}

bool Journey::isIdle() const
{
    // With a script, pending calls are left out: m_script->settle() has dealt with them, and those
    // held unanswered would never let this become true.
    return (m_script || amf::RemotingSession::getInstance().pendingCalls().isEmpty())
           && SQLService::getInstance().isIdle()
           && std::ranges::none_of(m_app->findChildren<PictureBox *>(), &PictureBox::isLoading);
}

} // namespace brellix::test
