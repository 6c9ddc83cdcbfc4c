/*
 * Registers accounts, signs in and calls the service as the application does, then checks results,
 * refusals, faults and the bytes of the stored database. The client keeps its session in
 * userInfo(), and the tests swap the token there to act as an older or unknown session. Tests that
 * need other limits restart the service with options before they sign in.
 */
#include "dto/business/AccountRecords.h"
#include "dto/business/CatalogueRecords.h"
#include "dto/business/EstimateRecords.h"
#include "dto/business/FaultTexts.h"
#include "dto/business/RouteRecords.h"
#include "dto/business/ShipRecords.h"
#include "server/ServiceTest.h"
#include "support/BlockingClient.h"

#include <QFile>

using testing::HasSubstr;

namespace brellix::test {
namespace {

// MD5 of the UTF-8 of PASSWORD.
const QString PASSWORD = "密码-123";
// Must change together with PASSWORD, because enrol sends this digest while signIn is given the
// password itself.
const QString DIGEST = "f0a311bef5d26fa1d6794059a87647a6";

struct AccountsTest : ServiceTest
{
    // Registers without signing in, and hands back the whole outcome so that a test can look at
    // either the result or the fault.
    static Outcome enrol(const QString &email, const QString &nickname,
                         const QString &digest = DIGEST)
    {
        return ask<OPServiceLocator>(InParamOPUserRegister{email, nickname, digest, "Acme"});
    }

    // Makes a call that needs a session. An empty string means that the token now in userInfo()
    // was accepted.
    static std::string faultOfACall()
    {
        return ask<SIServiceLocator>(InParamSIShipSimpleInfoQry()).fault;
    }

    static void chooseChinese()
    {
        EXPECT_EQ(ask<OPServiceLocator>(InParamOPChangeLocale{.PrimaryLanguage = "zh_CN"}).fault,
                  "");
    }

    // Stops the service before reading its file, so a test must make its calls first. Text is
    // found in the bytes only if it is searched for in UTF-8.
    QByteArray databaseBytes()
    {
        EXPECT_TRUE(service.stop());
        QFile file(service.pathOf("service.db"));
        EXPECT_TRUE(file.open(QFile::ReadOnly));
        return file.readAll();
    }
};

TEST_F(AccountsTest, ANewAccountWorksAtOnceAndItsSecretsAreNotStored)
{
    const QString id = amf::text(amf::member(enrol("li@example.com", "李船长").result, "operID"));
    ASSERT_TRUE(signIn({"li@example.com", PASSWORD}).success);

    const GClient &client = GClient::getInstance();
    EXPECT_EQ(userInfo().OperID, id);
    EXPECT_EQ(userInfo().OperName, "李船长");
    EXPECT_EQ(userInfo().DisEstiTab, 1);
    EXPECT_NE(userInfo().CurrentVersion, "");
    EXPECT_FALSE(client.isDemoUser() || client.isNeedUpdate() || !client.isCheckPass());
    EXPECT_EQ(faultOfACall(), "");

    // Argon2id hashes in their usual encoding begin with this prefix. Neither the password, the
    // digest sent at registration nor the session token may appear as it is.
    const QByteArray stored = databaseBytes();
    EXPECT_TRUE(stored.contains("$argon2id$"));
    for (const QString &secret : {PASSWORD, DIGEST, userInfo().uuid})
        EXPECT_FALSE(stored.contains(secret.toUtf8()));
}

TEST_F(AccountsTest, RefusesAWrongLogin)
{
    enrol("li@example.com", "Captain");
    EXPECT_EQ(signIn({"lu@example.com", PASSWORD}).refusal, FaultTexts::UNKNOWN_USER);
    // SQL text must be looked up like any other address, and so be unknown.
    EXPECT_EQ(signIn({"' OR 1 --", PASSWORD}).refusal, FaultTexts::UNKNOWN_USER);
    EXPECT_EQ(signIn({"li@example.com", "密码-124"}).refusal, FaultTexts::WRONG_PASSWORD);
    // The digest typed as a password is no substitute for the password.
    EXPECT_EQ(signIn({"li@example.com", DIGEST}).refusal, FaultTexts::WRONG_PASSWORD);
    // The demo user's address is known to the service, so the refusal concerns the password.
    EXPECT_EQ(signIn({platform.settings.DEMO_USER_ID, ""}).refusal, FaultTexts::WRONG_PASSWORD);
}

TEST_F(AccountsTest, AddressesAndNicknamesAreUniqueAndWellFormed)
{
    // Gives the answers for the address and the nickname in that order: 1 if it is in use, 0 if it
    // is free.
    const auto uses = [](const QString &email, const QString &nickname) {
        return std::pair(ask<OPServiceLocator>(InParamOPUserEmailCheck{email}).result,
                         ask<OPServiceLocator>(InParamOPUserOperNameCheck{nickname}).result);
    };
    enrol("li@example.com", "Captain");
    EXPECT_EQ(uses("LI@example.com", "Bosun"), std::pair(QVariant(1), QVariant(0)));
    EXPECT_EQ(uses("lu@example.com", "captain"), std::pair(QVariant(0), QVariant(1)));

    EXPECT_THAT(enrol("Li@example.com", "Bosun").fault, HasSubstr("already in use"));
    EXPECT_THAT(enrol("lu@example.com", "CAPTAIN").fault, HasSubstr("already in use"));
    EXPECT_THAT(enrol(platform.settings.DEMO_USER_ID, "Bosun").fault, HasSubstr("already in use"));
    EXPECT_THAT(enrol("lu.example.com", "Bosun").fault, HasSubstr("e-mail"));
    EXPECT_THAT(enrol("lu@example.com", " ").fault, HasSubstr("nickname"));
    EXPECT_THAT(enrol("lu@example.com", "Bosun", PASSWORD).fault, HasSubstr("digest"));

    // Case has to be ignored beyond ASCII too, so É and é count as the same letter in addresses
    // and nicknames.
    enrol("émile@example.com", "Émile");
    EXPECT_EQ(uses("ÉMILE@example.com", "ÉMILE"), std::pair(QVariant(1), QVariant(1)));
    EXPECT_THAT(enrol("lu@example.com", "émile").fault, HasSubstr("already in use"));
    // The length is given because a plain C string would end at the null character: "Bo", the null
    // and "sun" make 6.
    EXPECT_THAT(enrol("lu@example.com", QString::fromLatin1("Bo\0sun", 6)).fault,
                HasSubstr("control"));
    EXPECT_THAT(enrol("lu@example.com", "Bo\nsun").fault, HasSubstr("control"));
    EXPECT_THAT(enrol(QString::fromLatin1("lu\0@example.com", 15), "Bosun").fault,
                HasSubstr("e-mail"));
}

TEST_F(AccountsTest, AccountsFromBeforeTheNicknameKeysStillSignInAndKeepTheirNicknames)
{
    // Makes a database without nickname keys by taking them out of a current one while the service
    // is stopped. The index goes before the column, since SQLite, for one, refuses to drop a
    // column that is indexed.
    const User user = service.registerUser({.nickname = "Ærøskøbing"});
    service.stop();
    tamper("DROP INDEX accounts_by_nickname_key");
    tamper("ALTER TABLE accounts DROP COLUMN nickname_key");
    service.restart();

    EXPECT_TRUE(signIn(user).success);
    // The start must have filled in the keys again, and with letters such as Æ and Ø folded, or
    // this nickname would seem free.
    EXPECT_EQ(ask<OPServiceLocator>(InParamOPUserOperNameCheck{"ærøskøbing"}).result, 1);
    EXPECT_THAT(enrol("lu@example.com", "ÆRØSKØBING").fault, HasSubstr("already in use"));
}

TEST_F(AccountsTest, WrongPasswordsMakeTheirAddressWaitButNotTheOwnerElsewhere)
{
    const User user = service.registerUser();
    // Five wrong guesses are each answered as such. The sixth attempt has the right password and
    // must still be told to wait.
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(signIn({user.email, "guess"}).refusal, FaultTexts::WRONG_PASSWORD);
    // A sign-in that succeeds has no refusal, so value_or turns that case into a failed match.
    EXPECT_THAT(signIn(user).refusal.value_or("").toStdString(), HasSubstr("try again in"));

    BlockingClient owner(service.baseUrl());
    // Another loopback address makes the owner a different caller on the same machine, which shows
    // that the wait belongs to the address and not to the account.
    owner.localAddress = "127.0.0.2";
    EXPECT_TRUE(owner.signIn(user.email, user.password));
}

TEST_F(AccountsTest, NewGuestsDisplaceTheLeastRecentlyUsedOnceThereAreTooMany)
{
    // With room for two guests, the third sign-in pushes out the first, whose token has not been
    // used since.
    service.restart({"--guest-sessions", "2"});
    signInGuest();
    const QString first = userInfo().uuid;
    signInGuest();
    signInGuest();
    EXPECT_EQ(faultOfACall(), "");
    // Putting the old token back makes the next call go out under the first guest's session.
    userInfo().uuid = first;
    EXPECT_THAT(faultOfACall(), HasSubstr(FaultTexts::SESSION_TIMEOUT));
}

TEST_F(AccountsTest, BusinessCallsNeedAToken)
{
    signIn(service.registerUser());
    // The user has really signed in, so only the replaced token can be the reason for a refusal.
    for (const char *token : {"", "made-up"}) {
        userInfo().uuid = token;
        // The requests are left empty, so the session has to be checked before their contents.
        for (const Outcome &outcome : {ask<ATServiceLocator>(InParamATCalcDis4Mobile()),
                                       ask<ATServiceLocator>(InParamATEstiShipQry()),
                                       ask<ATServiceLocator>(InParamATEstiMod4Mobile()),
                                       ask<ATServiceLocator>(InParamATVoyageEstiQry()),
                                       ask<ATServiceLocator>(InParamATVoyageEstiDel()),
                                       ask<OPServiceLocator>(InParamOPChangeLocale()),
                                       ask<SPServiceLocator>(InParamSPRoutePointQry()),
                                       ask<SPServiceLocator>(InParamSPMobilePortSyncQry()),
                                       ask<SPServiceLocator>(InParamSPMobilePortDelQry()),
                                       ask<SMServiceLocator>(InParamSMUserSuggestAdd()),
                                       ask<SIServiceLocator>(InParamSIShipSimpleInfoQry())})
            EXPECT_THAT(outcome.fault, HasSubstr(FaultTexts::SESSION_TIMEOUT));
    }
}

TEST_F(AccountsTest, FlagsSetWhenATokenIsDisplacedAndWhenItExpires)
{
    const User user = service.registerUser();
    // No grace lets the second sign-in displace the first at once. The client still holds the old
    // token and must learn why it failed.
    service.restart({"--sign-in-grace", "0"});
    signIn(user);
    service.signInElsewhere(user);
    EXPECT_THAT(faultOfACall(), HasSubstr(FaultTexts::SIGNED_IN_ELSEWHERE));

    // No idle time is allowed, so the sign-in succeeds but its token has expired by the next call.
    service.restart({"--session-idle", "0"});
    ASSERT_TRUE(signIn(user).success);
    EXPECT_THAT(faultOfACall(), HasSubstr(FaultTexts::SESSION_TIMEOUT));
}

TEST_F(AccountsTest, RemembersAUsersLanguageButNotTheGuests)
{
    const User user = service.registerUser();
    signIn(user);
    chooseChinese();
    // Signing in again shows the language that the service kept for the account.
    signIn(user);
    EXPECT_EQ(userInfo().Locale, "zh_CN");

    signInGuest();
    chooseChinese();
    // One guest's choice must not carry over to the next, who starts in English again.
    signInGuest();
    EXPECT_TRUE(GClient::getInstance().isDemoUser());
    EXPECT_EQ(userInfo().Locale, "en_US");
}

TEST_F(AccountsTest, StoresFeedback)
{
    const QString text = "Tubarão isn't where you draw it";
    signInGuest();
    EXPECT_EQ(ask<SMServiceLocator>(InParamSMUserSuggestAdd{.SuggestContent = text}).result, true);
    // Empty feedback is answered with false, not with a fault.
    EXPECT_EQ(ask<SMServiceLocator>(InParamSMUserSuggestAdd()).result, false);
    EXPECT_TRUE(databaseBytes().contains(text.toUtf8()));
}

} // namespace
} // namespace brellix::test
