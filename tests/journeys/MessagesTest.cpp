/*
 * Drives the app through a Journey and reads back the messages it shows, to check that a message
 * disappears once its cause is over: the screen was left, or a later attempt worked.
 */
#include "support/Journey.h"
#include "support/VoyageSteps.h"
#include "voyage/DataUtils.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace brellix::test {
namespace {

TEST(Messages, AScreensMessageGoesWhenTheScreenIsLeft)
{
    ScriptedService service;
    Journey user(service);
    user.start();
    service.on("mobileLogin", Fault{"Down"});
    user.signIn({});
    EXPECT_THAT(user.messages(), ElementsAre("Down"));
    user.tap("btnSignin");
    EXPECT_THAT(user.messages(), IsEmpty());

    user.tap("signupBtn");
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("termCheckAlert")));
    user.tap("cancelBtn");
    EXPECT_THAT(user.messages(), IsEmpty());
}

TEST(Messages, AFailedCalculationIsNoLongerReportedOnceOneWorks)
{
    Journey user;
    user.startSignedIn();
    pickPorts(user, {"Rotterdam", "Singapore"});
    user.service().kill();
    calculate(user);
    EXPECT_THAT(user.messages(), ElementsAre(Texts::get("dConnectFailed")));

    user.service().restart();
    calculate(user);
    // A distance above 8000 shows that the second run really produced a route, so the empty list
    // below is not just a message that timed out.
    EXPECT_GT(DataUtils::getInstance().ttlDistance, 8000);
    EXPECT_THAT(user.messages(), IsEmpty());
}

} // namespace
} // namespace brellix::test
