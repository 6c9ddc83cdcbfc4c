/*
 * Drives the sign-in and sign-up screens like a user, against a service whose answers the test
 * decides. on() sets a standing answer for a method, while answer() settles a call that is still
 * waiting, so a test can look at the screen or press keys in between. Most checks concern
 * failures: which message appears, how long it stays and that nothing is remembered or sent which
 * should not be.
 */
#include "data/LocalDataManager.h"
#include "support/Journey.h"
#include "support/LoginReplies.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace brellix::test {
namespace {

class AccountScreens : public testing::Test
{
protected:
    AccountScreens() { user.start(); }

    void fillInSignUp()
    {
        user.tap("btnSignin");
        user.tap("termCheck");
        // The capitals in the address and the spaces around the first password are deliberate: the
        // address is sent in lower case, and the two passwords must count as equal for the
        // registration to go out.
        user.fill("emailBox", "Bo@Example.com");
        user.fill("passwordBox", " password ");
        user.fill("rePasswordBox", "password");
        user.fill("companyBox", "Bo Shipping");
        user.fill("nickBox", "Bosun");
    }

    // The service has to be declared before the journey, which is constructed with it.
    ScriptedService service;
    Journey user{service};
};

TEST_F(AccountScreens, AFailedSignInSaysWhyAndCanBeTriedAgain)
{
    // A refused sign-in shows its message for less than two seconds, while faults, unreadable
    // replies and guest failures stay until closed. One known refusal is replaced by a text of the
    // application, others are shown as sent, and a fault loses the exception name before its
    // message.
    const struct
    {
        const char *button;
        Answer answer;
        QString message;
        bool stays;
    } cases[] = {
        {"btnSign", loginRefusal("x The user does not exist"), Texts::get("errorLogin"), false},
        {"btnSign", loginRefusal("Account locked"), "Account locked", false},
        {"btnSign", Fault{"com.brellix.QuarnException :Down"}, "Down", true},
        {"btnSign", QVariant("<html>"), Texts::get("errorLoginReply"), true},
        {"btnGuestSign", loginRefusal("Password Error"), "Password Error", true},
        {"btnGuestSign", Fault{"Down"}, Texts::get("loginError"), true},
    };
    user.fill("txtUserName", "ann");
    user.tap("btnSign");
    // With the password still empty, the tap sends nothing.
    EXPECT_THAT(service.calls("mobileLogin"), IsEmpty());
    user.fill("txtPassword", "secret");

    for (const auto &[button, answer, message, stays] : cases) {
        SCOPED_TRACE(message.toStdString());
        user.tap(button);
        // The button is disabled while its call is waiting, which prevents a second one.
        EXPECT_FALSE(user.property(button, "enabled").toBool());
        // The two buttons call different methods, so the answer goes to whichever call came last.
        service.answer(service.lastCall(), answer);
        EXPECT_THAT(user.messages(), ElementsAre(message));
        user.advance(2s);
        EXPECT_EQ(user.messages().size(), stays ? 1 : 0);
        // An open message has to be closed before the next case can start.
        if (stays)
            user.tap("alertCloseBtn");
    }
    EXPECT_EQ(LocalDataManager::getUseridCookie(), "");
}

TEST_F(AccountScreens, ASignInRemembersWhatWasSentAndTheGuestsWhatWasTyped)
{
    user.signIn({.email = "ann", .password = "right"});
    // The box is changed while the call is waiting. Return must not send a second login, and the
    // reply must store the password that was sent, not the one now in the box.
    user.fill("txtPassword", "Mistyped ");
    user.press(Qt::Key_Return);
    EXPECT_THAT(service.calls("mobileLogin"), SizeIs(1));
    service.answer("mobileLogin", loginReply("ann"));
    EXPECT_EQ(LocalDataManager::getPwdCookie(), "right");

    user.openMenuItem("loginBtn");
    user.fill("txtPassword", "Mistyped ");
    user.tap("btnGuestSign");
    service.answer("mobileDemoLogin", loginReply("guest"));
    // For a guest the typed password is stored, without its trailing space.
    EXPECT_EQ(LocalDataManager::getPwdCookie(), "Mistyped");
}

TEST_F(AccountScreens, TheSignUpWaitsForTheChecksAndSendsOneRegistration)
{
    service.on("InParamOPUserEmailCheck", QVariant(0));
    fillInSignUp();
    user.tap("signupBtn");
    // The address has passed but the name check is still open, so there is neither an alert nor a
    // registration yet.
    EXPECT_FALSE(user.shows("nickAlert"));
    service.answer("InParamOPUserOperNameCheck", Fault{"Down"});
    EXPECT_EQ(user.text("nickAlert"), "Down");
    EXPECT_THAT(service.calls("InParamOPUserRegister"), IsEmpty());

    user.tap("signupBtn");
    service.answer("InParamOPUserOperNameCheck", QVariant(0));
    // The registration is already waiting for its reply, so Return must not send another.
    user.press(Qt::Key_Return);
    const auto registrations = service.calls("InParamOPUserRegister");
    ASSERT_THAT(registrations, SizeIs(1));
    EXPECT_EQ(registrations[0].field("Email"), "bo@example.com");
    EXPECT_EQ(registrations[0].field("OperPassword"), "5f933566e6a228758725650790720349");
}

TEST_F(AccountScreens, AFailedRegistrationSignsNobodyIn)
{
    // A reply with an empty operID is a failure without a message, so there is nothing to close
    // after it.
    const std::pair<Answer, QStringList> cases[] = {
        {QVariant(QVariantMap{{"operID", ""}}), {}},
        {Fault{"x Failed to send confirm email"}, {Texts::get("emailErrAlert")}},
        {Fault{"Down"}, {"Down"}},
    };
    service.on("InParamOPUserEmailCheck", QVariant(0));
    service.on("InParamOPUserOperNameCheck", QVariant(0));
    fillInSignUp();
    for (const auto &[answer, messages] : cases) {
        user.tap("signupBtn");
        service.answer("InParamOPUserRegister", answer);
        // A minute passes so that a delayed sign-in would have had time to start.
        user.advance(1min);
        EXPECT_EQ(user.messages(), messages);
        if (!messages.isEmpty())
            user.tap("alertCloseBtn");
    }
    EXPECT_THAT(service.calls("mobileLogin"), IsEmpty());
}

TEST_F(AccountScreens, MakeRoomForTheDeviceKeyboard)
{
    user.setDeviceKeyboardShown(true);
    EXPECT_EQ(user.bounds("LoginView/mainGroup").height(), 550);
    // The sign-up screen opens while the keyboard is already up and must make room at once,
    // without waiting for a change.
    user.tap("btnSignin");
    EXPECT_EQ(user.bounds("bottomSpace").height(), 300);

    user.setDeviceKeyboardShown(false);
    EXPECT_EQ(user.bounds("bottomSpace").height(), 30);
    user.tap("cancelBtn");
    EXPECT_EQ(user.bounds("LoginView/mainGroup"), user.bounds("viewNav"));
}

TEST_F(AccountScreens, LeadToTheirWebPagesAndToEachOther)
{
    user.tap("forgotPassword");
    user.tap("btnSignin");
    user.tap("termLink");
    const QString host = Platform::settings().RESOURCE_HOST;
    EXPECT_THAT(user.platform().openedUrls,
                ElementsAre(host + "pages/forgot_passwd.jsp", host + "TermsOfServices.htm"));
    user.tap("emailBox");
    // Moving on to the next box makes the empty address raise its alert.
    user.tap("passwordBox");
    EXPECT_EQ(user.text("emailAlert"), Texts::get("emailEmptyAlert"));
    user.tap("cancelBtn");
    EXPECT_EQ(user.activeView(), "LoginView");
}

} // namespace
} // namespace brellix::test
