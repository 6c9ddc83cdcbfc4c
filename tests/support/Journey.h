#pragma once

#include "OrvoDistance.h"
#include "platform/Texts.h"
#include "support/MissingTextGuard.h"
#include "support/RealService.h"
#include "support/ScriptedService.h"
#include "support/TestPlatform.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

namespace brellix::test {

/// The language and the screen that a journey is made on.
struct Phone
{
    QString locale = Texts::ENGLISH;
    QString screen = "480x800@240";
};

/// The suite of the journeys that are made in both languages on a small and on a large screen.
using EveryPhone = testing::TestWithParam<Phone>;

/// The real application in its real window, and a user to drive it. The clock stands still until
/// `advance` moves it. The layout of a screen is inside an item with its name, as in
/// "LoginView/btnSign".
///
///     TEST_P(EveryPhone, TheMenuLeadsToTheSettings)
///     {
///         Journey user(GetParam());
///         user.startSignedIn();
///         user.openMenuItem("menuSetting");
///         user.screenshot("settings");
///     }
class Journey : public TestWindow
{
public:
    /// Against an orvo-service of its own.
    explicit Journey(const Phone &phone = {});
    /// Against a script. The calls that it leaves unanswered do not keep `settle` waiting.
    explicit Journey(ScriptedService &script, const Phone &phone = {});
    /// Against whatever answers there.
    Journey(const QString &endpoint, const Phone &phone);

    /// Launches the application, after ending it if it runs. The storage stays as it is.
    void launch();
    /// Launches it as on any day but the first, and waits out the splash, the advert and the alert.
    void start();
    /// Starts it with this login remembered, after registering the user with the real service. A
    /// script is given the answer to the sign-in.
    void startSignedIn(const RealService::User &user = {});
    /// Starts it and enters as the guest.
    void startAsGuest();
    /// Minimises the window and brings it back.
    void reactivate();

    /// Waits until no remote call, SQL statement, picture or animation is under way. Every tap, key
    /// and look-up does so too.
    void settle() override;
    /// Moves the clock, settling before and after.
    void advance(std::chrono::milliseconds span);

    /// Opens the side menu and taps the item with this label key, or "loginBtn".
    void openMenuItem(const QString &name);
    void signIn(const RealService::User &user);

    /// The name of the screen on top.
    QString activeView();
    /// The texts of the message pop-ups that are open, the latest last.
    QStringList messages();
    /// The picture that a PictureFrame draws.
    QImage pictureIn(const QString &path);
    /// Also saves the picture as build/screens/<locale>-<screen>/<name>.png.
    QImage screenshot(const QString &name);

    OrvoDistance &app() { return m_app.value(); }
    RealService &service() { return m_service.value(); }
    TestPlatform &platform() { return m_platform; }

private:
    bool isIdle() const;

    const Phone m_phone;
    MissingTextGuard m_missingTexts;
    std::optional<RealService> m_service;
    ScriptedService *m_script = nullptr;
    TestPlatform m_platform;
    std::optional<OrvoDistance> m_app;
};

} // namespace brellix::test
