/*
 * Runs the service proxies against a scripted service and a clock that the tests move, and checks
 * where calls go, what they carry and what becomes of their answers. Calls are made with
 * responders from the fixture, which write outcomes into two lists: results for answers and
 * failedCallers for faults. A test makes its calls, then looks at what the service recorded or
 * scripts an answer, and compares whole lists, so an extra call, argument or outcome fails as well
 * as a missing one.
 */
#include "dto/business/AccountRecords.h"
#include "dto/business/EstimateRecords.h"
#include "service/BusinessServices.h"
#include "service/GLServiceLocator.h"
#include "service/GatewayServices.h"
#include "session/GClient.h"
#include "support/ScriptedService.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace brellix::test {
namespace {

class Proxies : public testing::Test
{
protected:
    // The caller's name is put in front of the answer, so "save " and an answer of 42 give "save
    // 42". The lambdas copy the name because they run after this function has returned.
    RemoteResponder responder(const QString &caller = "")
    {
        return {
            .owner = &owner,
            .result = [=, this](const QVariant &value) { results << caller + amf::text(value); },
            .fault = [=, this](const Fault &) { failedCallers << caller; },
        };
    }

    void callEachProxy()
    {
        // One record type goes through six different proxies, so a difference in address can come
        // only from the proxy and not from the record's name.
        const InParamOPUserEmailCheck request;
        GLServiceLocator::getInstance().mobileDemoLogin("", responder("GL"));
        ATServiceLocator::getInstance().doBusiness(request, responder("AT"));
        OPServiceLocator::getInstance().doBusiness(request, responder("OP"));
        SPServiceLocator::getInstance().doBusiness(request, responder("SP"));
        SMServiceLocator::getInstance().doBusiness(request, responder("SM"));
        PAServiceLocator::getInstance().doBusiness(request, responder("PA"));
        SIServiceLocator::getInstance().doBusiness(request, responder("SI"));
        AdServiceAmf::getInstance().doBusiness("getAd", {}, responder("Ad"));
        AlertServiceAmf::getInstance().doBusiness("getUserAlertMsg", {}, responder("Alert"));
    }

    // Must stand before the platform, which takes the service's endpoint when it is constructed;
    // the platform is then also destroyed first.
    ScriptedService service;
    TestPlatform platform{service.endpoint()};
    QObject owner;
    QStringList results;
    QStringList failedCallers;
};

TEST_F(Proxies, EachAddressesItsOwnService)
{
    callEachProxy();

    // A call becomes one line of path, destination, source and operation. The expected lines stand
    // in the order of callEachProxy, so a change of order there has to be made here too.
    QStringList addresses;
    for (const ServiceCall &call : service.calls())
        addresses << QStringList{call.path, call.destination, call.source, call.operation}.join(
            ' ');
    const QString broker = "/messagebroker/amf ";
    const Settings &settings = platform.settings;
    EXPECT_THAT(addresses,
                ElementsAre(broker + "globalservice " + settings.GL_SOURCE + " mobileDemoLogin",
                            broker + "pelux-atservice " + settings.AT_SOURCE + " doBusiness",
                            broker + "pelux-opservice " + settings.OP_SOURCE + " doBusiness",
                            broker + "pelux-spservice " + settings.SP_SOURCE + " doBusiness",
                            broker + "pelux-smservice " + settings.SM_SOURCE + " doBusiness",
                            broker + "pelux-paservice " + settings.PA_SOURCE + " doBusiness",
                            broker + "pelux-siservice " + settings.SI_SOURCE + " doBusiness",
                            "/amfphp/Amfphp/ amfphp OrvoCustomTool/AdService getAd",
                            "/amfphp/Amfphp/ amfphp OrvoCustomTool/AlertService getUserAlertMsg"));
}

TEST_F(Proxies, OnlyATAndPAGiveUpAfterTwentySeconds)
{
    callEachProxy();

    // The two steps meet the limit exactly: nothing has failed after 19,999 ms, and one more
    // millisecond makes 20 s.
    platform.clock.advance(19'999ms);
    EXPECT_THAT(failedCallers, IsEmpty());
    platform.clock.advance(1ms);
    EXPECT_THAT(failedCallers, ElementsAre("AT", "PA"));
    // A day later the list of failures is unchanged, and the login call still accepts its answer,
    // so the other proxies wait without a limit of this kind.
    platform.clock.advance(24h);
    service.answer("mobileDemoLogin", " in");
    EXPECT_THAT(failedCallers, ElementsAre("AT", "PA"));
    EXPECT_THAT(results, ElementsAre("GL in"));
}

TEST_F(Proxies, LoginAndGatewayCallsCarryTheirArgumentsAndNoToken)
{
    // A token is present, so its absence from the arguments below shows that these calls leave it
    // out, not that there was none to send.
    GClient::getInstance().userInfo.uuid = "token";
    const QVariantMap parameters{{"adID", 4}, {"operID", "U1"}};

    GLServiceLocator::getInstance().mobileLogin("a@b.cd", "secret", "Linux", responder());
    GLServiceLocator::getInstance().mobileDemoLogin("Linux", responder());
    GLServiceLocator::getInstance().qryBunkerPrice(1709280000000, responder());
    AdServiceAmf::getInstance().doBusiness("addAdShow", parameters, responder());

    EXPECT_THAT(service.lastCall("mobileLogin").arguments,
                ElementsAre("a@b.cd", "secret", "Linux"));
    EXPECT_THAT(service.lastCall("mobileDemoLogin").arguments, ElementsAre("Linux"));
    // The number goes out as an integer too large for 32 bits and arrives as a double, which holds
    // it exactly because it is below 2^53.
    EXPECT_THAT(service.lastCall("qryBunkerPrice").arguments, ElementsAre(1709280000000.0));
    EXPECT_THAT(service.lastCall("addAdShow").arguments, ElementsAre(parameters));
}

TEST_F(Proxies, ABusinessCallCarriesTheTokenOfItsMoment)
{
    // Made before there is a token: the second argument is then an empty string, not left out.
    OPServiceLocator::getInstance().doBusiness(InParamOPUserEmailCheck(), responder());
    GClient::getInstance().userInfo.uuid = "first";
    OPServiceLocator::getInstance().doBusiness(InParamOPUserEmailCheck(), responder());
    // Changed after the call but before the recorded calls are read, so a proxy that looked up the
    // token late would show "second".
    GClient::getInstance().userInfo.uuid = "second";

    const QList<ServiceCall> calls = service.calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_THAT(calls[0].arguments, ElementsAre(testing::_, QVariant("")));
    EXPECT_THAT(calls[1].arguments, ElementsAre(testing::_, QVariant("first")));
}

TEST_F(Proxies, ARecordTravelsWithEveryFieldInOrderSetOrNot)
{
    // Set before the restart, so that the application starts with this prefix and the record's
    // alias carries it.
    platform.settings.ALIAS_PREFIX = "org.fleet.";
    platform.restart();
    InParamATVoyageEstiQry query;
    query.OperID = "U1";
    // Empty but not null: the record must keep this apart from ShipName, which is left unset.
    query.ShipID = "";
    query.MaxDWT = 82000.5;
    query.EstiEndDate = platform.clock.now();

    ATServiceLocator::getInstance().doBusiness(query, responder());

    const auto record = service.lastCall().arguments.value(0).value<amf::TypedObject>();
    EXPECT_EQ(record.alias, "org.fleet.InParamATVoyageEstiQry");
    // Members are written as name=value in the order they arrived, with "null" for an invalid
    // value. Unset texts and dates thus show as null, unset doubles as nan and unset counts as 0,
    // while the empty ShipID shows as nothing after its sign.
    QStringList fields;
    for (const auto &[name, value] : record.members)
        fields << name + '=' + (value.isValid() ? value.toString() : "null");
    EXPECT_EQ(fields.join(' '),
              "FunctionID=null FuncMenuID=null recordBegin=0 recordNum=0 OperID=U1 EstiID=nan "
              "ShipID= ShipName=null ShipType=null MinDWT=nan MaxDWT=82000.5 EstiTitle=null "
              "EstiBeginDate=null EstiEndDate=2027-03-01T00:00:00.000Z");
}

TEST_F(Proxies, TwoCallsOnOneProxyGetTheirOwnAnswersInOrderOfArrival)
{
    ATServiceLocator::getInstance().doBusiness(InParamATEstiMod4Mobile(), responder("save "));
    ATServiceLocator::getInstance().doBusiness(InParamATVoyageEstiDel(), responder("delete "));

    // Answered in the reverse order of the calls: "delete 1" has to come first, and a proxy that
    // paired answers with calls by position would give 1 to the save.
    service.answer("InParamATVoyageEstiDel", 1);
    service.answer("InParamATEstiMod4Mobile", 42);

    EXPECT_THAT(results, ElementsAre("delete 1", "save 42"));
}

} // namespace
} // namespace brellix::test
